#pragma once
// The objects other programs make through the application object: browsers,
// drawing documents and printer objects, each at an object path of its own,
// numbered per kind from 1 and never numbered again, so that a path a program
// kept after its object went never reaches another object.
//
// Each object is held by the clients (unique bus names) that made or used it.
// A client that leaves the bus lets go of everything it held; an object that
// no client holds any more is released, and it is removed when its release
// expires unless a client uses it again before. So a shell script that makes
// one call per process can go on with the object its last call returned.
// A document's object goes at once when the document closes; removing the
// object never closes the document.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

enum class AutomationKind { Browser, Document, PrintDevice };

struct AutomationAddress {
  AutomationKind kind = AutomationKind::Browser;
  std::uint64_t number = 0;
  friend auto operator<=>(const AutomationAddress&, const AutomationAddress&) = default;
};

// "/com/quorvik/Tarvo/Browser/3" and back; nothing for any other path
// (the application's own, "/", a number of 0 or with leading zeros).
std::string ObjectPathOf(const AutomationAddress& address);
// The folder of a kind's objects ("/com/quorvik/Tarvo/Browser") and its name in the root ("Browser").
std::string_view FolderPathOf(AutomationKind kind);
std::string_view FolderNameOf(AutomationKind kind);
std::optional<AutomationAddress> ParseObjectPath(std::string_view path);

using ClientName = std::string;
// How the registry tells documents apart: the document's address while it is open.
using DocumentKey = const void*;

class AutomationObjects {
 public:
  // A new browser or printer object, held by client.
  AutomationAddress Make(AutomationKind kind, const ClientName& client);
  // The one object of an open document, made when it is first returned; client holds it.
  AutomationAddress ObjectOfDocument(DocumentKey document, const ClientName& client);
  // True when the object exists; client holds it from now on (a released one is taken up again).
  bool Use(const AutomationAddress& address, const ClientName& client);
  bool Exists(const AutomationAddress& address) const { return objects_.contains(address); }
  // The document of a document object; null for any other address.
  DocumentKey DocumentOf(const AutomationAddress& address) const;

  // The client left the bus. Returns the objects that nobody holds any more.
  std::vector<AutomationAddress> ClientLeft(const ClientName& client, std::uint64_t releaseGeneration);
  // Removes the objects released in generation or before that no client
  // took up again since; returns them.
  std::vector<AutomationAddress> RemoveReleased(std::uint64_t generation);
  // The document closed; its object, if it had one, is removed and returned.
  std::optional<AutomationAddress> DocumentClosed(DocumentKey document);

  bool Empty() const { return objects_.empty(); }
  // The numbers of the objects of a kind, in order.
  std::vector<std::uint64_t> NumbersOf(AutomationKind kind) const;
  const std::set<ClientName>& HoldersOf(const AutomationAddress& address) const;

 private:
  struct Entry {
    std::set<ClientName> holders;
    DocumentKey document = nullptr;
    std::uint64_t releasedIn = 0;  // the release generation while nobody holds it; 0 while held
  };

  void Remove(std::map<AutomationAddress, Entry>::iterator object);

  std::map<AutomationAddress, Entry> objects_;
  // Indexes over objects_, so that no call or departure looks at objects it
  // does not concern: the object of each open document that has one, the
  // objects each client holds, and the objects each release let go.
  std::map<DocumentKey, AutomationAddress> documentObjects_;
  std::map<ClientName, std::set<AutomationAddress>> heldBy_;
  std::map<std::uint64_t, std::vector<AutomationAddress>> releases_;
  std::array<std::uint64_t, 3> lastNumber_{};
};

}  // namespace tarvo
