#include "core/automation/AutomationObjects.h"

#include <algorithm>
#include <charconv>

#include "core/automation/AutomationNames.h"

namespace tarvo {
namespace {

constexpr std::array<std::string_view, 3> kPrefixes = {automation::kBrowserPathPrefix, automation::kDocumentPathPrefix,
                                                       automation::kPrintDevicePathPrefix};

}  // namespace

std::string_view FolderPathOf(AutomationKind kind) { return kPrefixes[static_cast<std::size_t>(kind)]; }

std::string_view FolderNameOf(AutomationKind kind) {
  const std::string_view path = FolderPathOf(kind);
  return path.substr(path.rfind('/') + 1);
}

std::string ObjectPathOf(const AutomationAddress& address) {
  return std::string(FolderPathOf(address.kind)) + "/" + std::to_string(address.number);
}

std::optional<AutomationAddress> ParseObjectPath(std::string_view path) {
  for (std::size_t kind = 0; kind < kPrefixes.size(); ++kind) {
    const std::string_view prefix = kPrefixes[kind];
    if (path.size() <= prefix.size() + 1 || path.substr(0, prefix.size()) != prefix || path[prefix.size()] != '/')
      continue;
    const std::string_view digits = path.substr(prefix.size() + 1);
    if (digits.front() == '0') return std::nullopt;
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return AutomationAddress{static_cast<AutomationKind>(kind), number};
  }
  return std::nullopt;
}

AutomationAddress AutomationObjects::Make(AutomationKind kind, const ClientName& client) {
  const AutomationAddress address{kind, ++lastNumber_[static_cast<std::size_t>(kind)]};
  objects_[address].holders.insert(client);
  heldBy_[client].insert(address);
  return address;
}

AutomationAddress AutomationObjects::ObjectOfDocument(DocumentKey document, const ClientName& client) {
  if (const auto known = documentObjects_.find(document); known != documentObjects_.end()) {
    Use(known->second, client);
    return known->second;
  }
  const AutomationAddress address = Make(AutomationKind::Document, client);
  objects_[address].document = document;
  documentObjects_.emplace(document, address);
  return address;
}

bool AutomationObjects::Use(const AutomationAddress& address, const ClientName& client) {
  const auto found = objects_.find(address);
  if (found == objects_.end()) return false;
  found->second.holders.insert(client);
  found->second.releasedIn = 0;
  heldBy_[client].insert(address);
  return true;
}

DocumentKey AutomationObjects::DocumentOf(const AutomationAddress& address) const {
  const auto found = objects_.find(address);
  return found != objects_.end() ? found->second.document : nullptr;
}

std::vector<AutomationAddress> AutomationObjects::ClientLeft(const ClientName& client,
                                                             std::uint64_t releaseGeneration) {
  std::vector<AutomationAddress> released;
  const auto held = heldBy_.find(client);
  if (held == heldBy_.end()) return released;
  for (const AutomationAddress& address : held->second) {
    Entry& entry = objects_.at(address);
    entry.holders.erase(client);
    if (entry.holders.empty()) {
      entry.releasedIn = releaseGeneration;
      released.push_back(address);
    }
  }
  heldBy_.erase(held);
  if (!released.empty()) releases_[releaseGeneration] = released;
  return released;
}

std::vector<AutomationAddress> AutomationObjects::RemoveReleased(std::uint64_t generation) {
  std::vector<AutomationAddress> removed;
  for (auto release = releases_.begin(); release != releases_.end() && release->first <= generation;) {
    for (const AutomationAddress& address : release->second) {
      const auto found = objects_.find(address);
      // Taken up again since, or released again later, or gone with its document.
      if (found == objects_.end() || !found->second.holders.empty() || found->second.releasedIn == 0 ||
          found->second.releasedIn > generation) {
        continue;
      }
      removed.push_back(address);
      Remove(found);
    }
    release = releases_.erase(release);
  }
  std::sort(removed.begin(), removed.end());
  return removed;
}

std::optional<AutomationAddress> AutomationObjects::DocumentClosed(DocumentKey document) {
  const auto known = documentObjects_.find(document);
  if (known == documentObjects_.end()) return std::nullopt;
  const AutomationAddress address = known->second;
  Remove(objects_.find(address));
  return address;
}

void AutomationObjects::Remove(std::map<AutomationAddress, Entry>::iterator object) {
  for (const ClientName& holder : object->second.holders) {
    const auto held = heldBy_.find(holder);
    held->second.erase(object->first);
    if (held->second.empty()) heldBy_.erase(held);
  }
  if (object->second.document != nullptr) documentObjects_.erase(object->second.document);
  objects_.erase(object);
}

std::vector<std::uint64_t> AutomationObjects::NumbersOf(AutomationKind kind) const {
  std::vector<std::uint64_t> numbers;
  for (const auto& [address, entry] : objects_) {
    if (address.kind == kind) numbers.push_back(address.number);
  }
  return numbers;
}

const std::set<ClientName>& AutomationObjects::HoldersOf(const AutomationAddress& address) const {
  static const std::set<ClientName> none;
  const auto found = objects_.find(address);
  return found != objects_.end() ? found->second.holders : none;
}

}  // namespace tarvo
