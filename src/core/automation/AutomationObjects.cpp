#include "core/automation/AutomationObjects.h"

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
  return address;
}

AutomationAddress AutomationObjects::ObjectOfDocument(DocumentKey document, const ClientName& client) {
  for (auto& [address, entry] : objects_) {
    if (entry.document != nullptr && entry.document == document) {
      entry.holders.insert(client);
      entry.releasedIn = 0;
      return address;
    }
  }
  const AutomationAddress address = Make(AutomationKind::Document, client);
  objects_[address].document = document;
  return address;
}

bool AutomationObjects::Use(const AutomationAddress& address, const ClientName& client) {
  const auto found = objects_.find(address);
  if (found == objects_.end()) return false;
  found->second.holders.insert(client);
  found->second.releasedIn = 0;
  return true;
}

DocumentKey AutomationObjects::DocumentOf(const AutomationAddress& address) const {
  const auto found = objects_.find(address);
  return found != objects_.end() ? found->second.document : nullptr;
}

std::vector<AutomationAddress> AutomationObjects::ClientLeft(const ClientName& client,
                                                             std::uint64_t releaseGeneration) {
  std::vector<AutomationAddress> released;
  for (auto& [address, entry] : objects_) {
    if (entry.holders.erase(client) > 0 && entry.holders.empty()) {
      entry.releasedIn = releaseGeneration;
      released.push_back(address);
    }
  }
  return released;
}

std::vector<AutomationAddress> AutomationObjects::RemoveReleased(std::uint64_t generation) {
  std::vector<AutomationAddress> removed;
  for (auto it = objects_.begin(); it != objects_.end();) {
    const Entry& entry = it->second;
    if (entry.holders.empty() && entry.releasedIn != 0 && entry.releasedIn <= generation) {
      removed.push_back(it->first);
      it = objects_.erase(it);
    } else {
      ++it;
    }
  }
  return removed;
}

std::optional<AutomationAddress> AutomationObjects::DocumentClosed(DocumentKey document) {
  if (document == nullptr) return std::nullopt;
  for (auto it = objects_.begin(); it != objects_.end(); ++it) {
    if (it->second.document == document) {
      const AutomationAddress address = it->first;
      objects_.erase(it);
      return address;
    }
  }
  return std::nullopt;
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
