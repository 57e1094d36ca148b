#pragma once
// The browse modes' view of the MDI area: the drawing windows in the order
// they were opened, opening documents through the application and closing,
// activating and arranging their windows.
#include <QMdiArea>

#include "core/browser/DocumentWindows.h"
#include "core/browser/FolderTree.h"

class QMdiSubWindow;

namespace tarvo {

class CTARVOApp;

class MdiDocumentWindows final : public DocumentWindows {
 public:
  MdiDocumentWindows(CTARVOApp& app, QMdiArea& area, FolderTree& tree);

  std::vector<CJwDoc*> Documents() const override;
  CJwDoc* NewBrowseDocument() override;
  CJwDoc* OpenOrdinaryDocument(const std::string& path) override;
  void CloseDocument(CJwDoc& document) override;
  CJwDoc* ActiveDocument() const override;
  void Activate(CJwDoc& document) override;
  void ActivateNextWindow() override;
  void Maximise(CJwDoc& document) override;
  void TileVertically() override;
  void ReselectCurrentFolder() override;

 private:
  QMdiSubWindow* WindowOf(const CJwDoc& document) const;
  void TileNow();

  CTARVOApp& app_;
  QMdiArea& area_;
  FolderTree& tree_;
};

}  // namespace tarvo
