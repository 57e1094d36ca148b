// Plays arbitrary bytes as a session of clients on the automation interface,
// without a bus: clients come, make objects, have document objects returned,
// use objects by path, leave, and releases expire, while the calls they send
// (any object path, interface, member, signature and text arguments) and
// their property accesses are checked against the interface descriptions.
// What a check lets through must fit its description (the member exists with
// that signature, a text is within its field's limit, a written property is
// writable), what it refuses must say why, and the registry must stay whole:
// an object removed is gone, one that exists has a path that names it again.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "core/automation/ArgumentLimits.h"
#include "core/automation/AutomationErrors.h"
#include "core/automation/AutomationRouting.h"
#include "core/automation/AutomationSession.h"

namespace {

using namespace tarvo;

class FuzzInput {
 public:
  explicit FuzzInput(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  bool Empty() const { return pos_ >= bytes_.size(); }
  std::uint8_t Byte() { return Empty() ? 0 : bytes_[pos_++]; }
  int Number() { return static_cast<std::int16_t>(Byte() | Byte() << 8); }
  // A text of up to 65535 bytes, its length first.
  std::string Text() {
    const std::size_t length =
        std::min<std::size_t>(Byte() | Byte() << 8, bytes_.size() - std::min(pos_, bytes_.size()));
    std::string text(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    pos_ += length;
    return text;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

// Members of the interfaces and others, so that calls reach the checks past the name.
constexpr const char* kMembers[] = {"ViewFile", "AddWindow",    "FolderBrowse",         "CloseAllWindow",
                                    "Browser",  "DrawProperty", "ActiveWindowPrintOut", "CloseWindow",
                                    "Quit",     "SetupDialog",  "PrintDevice",          "Introspect"};
constexpr const char* kProperties[] = {"Visible", "PaperSize", "Orientation", "Quality", "Hidden"};
constexpr AutomationKind kKinds[] = {AutomationKind::Browser, AutomationKind::Document, AutomationKind::PrintDevice};

int documents[8];

void Require(bool condition) {
  if (!condition) std::abort();
}

std::string PathOf(FuzzInput& in, const AutomationObjects& objects) {
  const std::uint8_t how = in.Byte() % 4;
  if (how == 0) return in.Text();
  if (how == 1) return "/com/quorvik/Tarvo/Application";
  const AutomationKind kind = kKinds[in.Byte() % 3];
  const std::vector<std::uint64_t> numbers = objects.NumbersOf(kind);
  const std::uint64_t number = numbers.empty() ? in.Byte() : numbers[in.Byte() % numbers.size()];
  return ObjectPathOf({kind, number});
}

void Call(FuzzInput& in, const AutomationObjects& objects) {
  const AutomationNode node = NodeAt(PathOf(in, objects), objects);
  Require((node.interface != nullptr) ==
          (node.kind == AutomationNode::Kind::Application || node.kind == AutomationNode::Kind::Object));
  if (node.kind != AutomationNode::Kind::Unknown) Require(!IntrospectionXml(node.interface, node.children).empty());
  const std::string interfaceName = in.Byte() % 2 ? in.Text() : std::string(node.interface ? node.interface->name : "");
  const std::string member = in.Byte() % 4 ? kMembers[in.Byte() % std::size(kMembers)] : in.Text();
  const std::string signature = in.Text();
  const auto refused = CheckCall(node, interfaceName, member, signature);
  if (refused) {
    Require(!refused->name.empty() && !refused->message.empty());
    return;
  }
  Require(node.interface != nullptr && (interfaceName.empty() || interfaceName == node.interface->name));
  const InterfaceMethod* method = node.interface->Method(member);
  Require(method != nullptr && method->InSignature() == signature);
  for (std::size_t i = 0; i < method->in.size(); ++i) {
    if (method->in[i].type != "s") continue;
    const std::string text = in.Text();
    const TextLimit* limit = TextLimitOf(node.interface->name, member, i);
    const auto tooLong = CheckTextArgument(node.interface->name, member, i, text);
    if (limit == nullptr || text.size() <= limit->longest) Require(!tooLong);
    if (tooLong) Require(tooLong->name == automation::kLimitsExceeded && !tooLong->message.empty());
  }
}

void AccessProperty(FuzzInput& in, const AutomationObjects& objects) {
  const AutomationNode node = NodeAt(PathOf(in, objects), objects);
  const std::string interfaceName = in.Byte() % 2 ? in.Text() : std::string(node.interface ? node.interface->name : "");
  const std::string property = in.Byte() % 4 ? kProperties[in.Byte() % std::size(kProperties)] : in.Text();
  const bool write = in.Byte() % 2;
  const PropertyAccess access = CheckPropertyAccess(node, interfaceName, property, write);
  Require((access.property == nullptr) == access.error.has_value());
  if (access.property != nullptr) Require(access.property->name == property && (!write || access.property->writable));
}

void CheckValues(FuzzInput& in) {
  const std::string path = in.Text();
  const auto pathError = CheckViewFilePath(path, static_cast<PathKind>(in.Byte() % 4));
  if (path.empty() || path.front() != '/') Require(pathError.has_value());
  for (const auto& error : {CheckPaperSize(in.Number()), CheckOrientation(in.Number()), CheckQuality(in.Number())}) {
    if (error) Require(error->name == automation::kInvalidArgs && !error->message.empty());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in({data, size});
  AutomationSession session(in.Byte() % 2 == 0);
  std::vector<std::uint64_t> releases{session.Started()};
  const auto client = [&] { return ":1." + std::to_string(in.Byte() % 6); };
  for (int step = 0; step < 2000 && !in.Empty(); ++step) {
    AutomationObjects& objects = session.Objects();
    switch (in.Byte() % 8) {
      case 0: {
        const ClientName who = client();
        session.NoteCaller(who);
        const AutomationAddress made = objects.Make(kKinds[in.Byte() % 3], who);
        Require(objects.Exists(made) && ParseObjectPath(ObjectPathOf(made)) == made);
        break;
      }
      case 1: {
        const ClientName who = client();
        session.NoteCaller(who);
        const void* document = &documents[in.Byte() % std::size(documents)];
        const AutomationAddress object = objects.ObjectOfDocument(document, who);
        Require(objects.DocumentOf(object) == document && objects.ObjectOfDocument(document, who) == object);
        Require(objects.HoldersOf(object).contains(who));
        break;
      }
      case 2: {
        const auto address = ParseObjectPath(PathOf(in, objects));
        if (address) Require(objects.Use(*address, client()) == objects.Exists(*address));
        break;
      }
      case 3:
        if (const std::uint64_t release = session.ClientLeft(client()); release != 0) releases.push_back(release);
        break;
      case 4: {
        const std::uint64_t release = releases[in.Byte() % releases.size()];
        for (const AutomationAddress& removed : session.Expire(release, in.Byte() % 2).removed) {
          Require(!objects.Exists(removed));
        }
        break;
      }
      case 5: {
        const void* document = &documents[in.Byte() % std::size(documents)];
        if (const auto closed = objects.DocumentClosed(document)) Require(!objects.Exists(*closed));
        break;
      }
      case 6:
        Call(in, objects);
        break;
      default:
        if (in.Byte() % 2) {
          AccessProperty(in, objects);
        } else {
          CheckValues(in);
        }
        break;
    }
  }
  // Every object listed exists and its document, if any, leads back to it.
  for (const AutomationKind kind : kKinds) {
    for (const std::uint64_t number : session.Objects().NumbersOf(kind)) {
      const AutomationAddress address{kind, number};
      Require(session.Objects().Exists(address));
      if (const void* document = session.Objects().DocumentOf(address)) {
        Require(kind == AutomationKind::Document);
        Require(session.Objects().DocumentClosed(document) == address);
      }
    }
  }
  return 0;
}
