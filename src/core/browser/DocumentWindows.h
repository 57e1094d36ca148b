#pragma once
// What the browse modes ask of the MDI area and of the application that
// opens documents into it: the open drawing documents in the order they were
// opened, their windows, and opening and closing them.
#include <string>
#include <vector>

#include "core/document/CJwDoc.h"

namespace tarvo {

class DocumentWindows {
 public:
  virtual ~DocumentWindows() = default;
  // Every open drawing document, in the order the documents were opened.
  virtual std::vector<CJwDoc*> Documents() const = 0;
  // Opens an empty browse document in a new window that becomes the active
  // one; in a grid it takes the cell the browse-window counter numbers.
  // Null when none could be opened.
  virtual CJwDoc* NewBrowseDocument() = 0;
  // Opens a file as an ordinary document (one already open comes forward).
  // Null when it could not be opened; the user has been told why.
  virtual CJwDoc* OpenOrdinaryDocument(const std::string& path) = 0;
  // Closes the document's window without asking.
  virtual void CloseDocument(CJwDoc& document) = 0;
  // The document of the active window; null when no window is active.
  virtual CJwDoc* ActiveDocument() const = 0;
  virtual void Activate(CJwDoc& document) = 0;
  virtual void ActivateNextWindow() = 0;
  virtual void Maximise(CJwDoc& document) = 0;
  // Places the windows side by side.
  virtual void TileVertically() = 0;
  // The folder tree selects its folder again, so that the file list fills anew.
  virtual void ReselectCurrentFolder() = 0;
};

}  // namespace tarvo
