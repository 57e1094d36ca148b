#pragma once
// What other subsystems add to a drawing document: the default property set
// applied at creation, the text commands run after a read, and the page that
// receives layer states. Each call does nothing until its subsystem fills it.

namespace tarvo {

class CJwDoc;

class DocumentExtensions {
 public:
  virtual ~DocumentExtensions() = default;
  virtual void ApplyDefaultPropertySet(CJwDoc& /*document*/) {}
  virtual void RunTextCommands(CJwDoc& /*document*/) {}
  virtual void StoreIntoCurrentPage(CJwDoc& /*document*/) {}
};

}  // namespace tarvo
