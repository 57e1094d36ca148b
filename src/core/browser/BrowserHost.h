#pragma once
// What the folder tree and the file list ask of the main frame: the browse
// mode and extension filter it keeps, and the windows a chosen file opens in.
#include <string>

#include "core/document/DrawingTextReader.h"

namespace tarvo {

class BrowserHost {
 public:
  virtual ~BrowserHost() = default;
  // -1 edit mode, 0 single browse, 1-5 an N x N grid.
  virtual int BrowseMode() const = 0;
  virtual unsigned ExtensionFilter() const = 0;
  // Shows a drawing in the browse window.
  virtual void LoadIntoBrowseWindow(const std::string& path) = 0;
  // Shows a drawing in the browse window (a container as OpenContainer
  // opens it) zoomed to a text found in it, marked.
  virtual void ShowFoundText(const std::string& path, const DrawingText& text) = 0;
  // Closes every open document (asking about unsaved changes; the user may
  // cancel, and then nothing opens) and opens the container as an ordinary one.
  virtual void OpenContainer(const std::string& path) = 0;
  // Opens a file in an ordinary window, as "編集モードで開く" does: the
  // desktop associates this program (or none) with the file's type.
  virtual void OpenInEditMode(const std::string& path) = 0;
  // Shows page 0 of the browse list (step 0) or pages on; called after every fill.
  virtual void ShowBrowsePage(int step) = 0;
};

}  // namespace tarvo
