#pragma once
// The browse modes and the windows the application keeps for them: one
// maximised browse window (single browse), an N x N grid that pages through
// the drawings of the listed folder (multi browse), or none (edit mode, where
// ordinary windows hold the drawings). Loading a chosen file into a browse
// window, opening a drawing as the automation asks, and moving drawings from
// browse windows into ordinary ones.
#include <optional>
#include <string>

#include "core/browser/BrowseList.h"
#include "core/browser/DocumentWindows.h"
#include "core/document/DrawingTextReader.h"
#include "core/platform/Prompts.h"
#include "core/platform/ShellServices.h"
#include "core/shell/ApplicationState.h"

namespace tarvo {

class BrowseWindows {
 public:
  BrowseWindows(ApplicationState& state, BrowseList& list, DocumentWindows& windows, Prompts& prompts);

  // -1 edit mode, 0 single browse, 1-5 an N x N grid: closes every browse
  // window and opens the mode's own (a grid shows page 0 of the folder).
  void SetBrowseMode(int mode);
  // Closes every browse document without asking; ordinary ones stay.
  void CloseBrowseWindows();

  // step 0 shows the first page of the browse list, +1 and -1 page forward
  // and back; paging beyond either end does nothing. Only in a grid.
  void ShowBrowsePage(int step);
  bool CanShowBrowsePage(int step) const;

  // The browse mode commands (kEditMode, kSingleBrowse..kMultiBrowseLast),
  // the page commands (kPreviousDocument, kNextDocument) and the window
  // arrangements (kWindowCascade, kWindowTile): their update rules, and
  // running the first two kinds. Nothing for other commands.
  std::optional<CommandState> UpdateCommand(int id) const;
  bool RunCommand(int id);

  // Shows a drawing in a browse window: the active one when it is one, else
  // the next browse window, else a new one. Null when no window could hold
  // it; the document's IsLoaded tells whether the file was read.
  CJwDoc* LoadIntoBrowseWindow(const std::string& path);
  // The same for a drawing, or OpenContainer for a container, then zoomed to
  // a text a search found in it, marked.
  CJwDoc* ShowFoundText(const std::string& path, const DrawingText& text);
  // Opens a file as the automation asks: a drawing in a browse window (a new
  // one unless in single browse), a container or any other file as an
  // ordinary document. Null when nothing opened.
  CJwDoc* OpenDrawingFile(const std::string& path);
  // Closes every open document, asking first about unsaved changes, and opens
  // the container as an ordinary document. Null when the user cancelled or
  // the container did not open.
  CJwDoc* OpenContainer(const std::string& path);

  // kOpenInEditMode: the browse document's drawing moves into an ordinary window,
  // which comes to the front (in single browse the browse window closes and
  // edit mode begins; in a grid the browse window is emptied).
  void OpenInEditMode(CJwDoc& document);
  // The same for a file that may not be shown in a browse window.
  void OpenInEditMode(const std::string& path);
  // kOpenWithAssociated: the drawing's file opened with the program the desktop associates
  // with it; in an ordinary window here when that is this program, or none.
  void OpenWithAssociatedProgram(CJwDoc& document, ShellServices& shell);
  // kOpenPageInEditMode: every drawing shown in a browse window opens in an ordinary
  // window; the browse windows close and the ordinary ones are tiled.
  void OpenAllInEditMode();

 private:
  int LastPage() const;

  ApplicationState& state_;
  BrowseList& list_;
  DocumentWindows& windows_;
  Prompts& prompts_;
};

}  // namespace tarvo
