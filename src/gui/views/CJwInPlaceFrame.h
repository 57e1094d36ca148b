#pragma once
// The window of a container edited for another program (a start with
// --embedding FILE): the standard bar of in-place editing (cut, copy, paste,
// about, help), a layer-group bar and a layer bar of its own, which the
// application's layer commands show their states on while the window
// exists, and the drawing view. It owns the document; closing writes a
// changed drawing back into the container's file and ends the application.
// What it needs of the application goes through its host.
#include <QMainWindow>
#include <QTimer>
#include <memory>

#include "gui/widgets/ViewPrintCommands.h"

class QToolBar;

namespace tarvo {

class CJwDoc;
class CJwView;
class CLayerToolBar;
class CommandActions;
class InPlaceHost;

class CJwInPlaceFrame final : public QMainWindow {
  Q_OBJECT

 public:
  CJwInPlaceFrame(InPlaceHost& host, std::unique_ptr<CJwDoc> document, const ViewPrintingFactory& printing);
  ~CJwInPlaceFrame() override;

  CJwDoc& Document() const { return *document_; }
  CJwView& View() const { return *view_; }
  QToolBar& StandardBar() const { return *standardBar_; }
  CLayerToolBar& LayerGroupBar() const { return *groupBar_; }
  CLayerToolBar& LayerBar() const { return *layerBar_; }

  // Runs a command of the frame's bars as its button would.
  void OnCommand(int id);
  // Brings the buttons up to date now.
  void UpdateCommandUI();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateBars();
  void ShowTitle();

  InPlaceHost& host_;
  std::unique_ptr<CJwDoc> document_;
  CJwView* view_ = nullptr;
  CommandActions* actions_ = nullptr;
  QToolBar* standardBar_ = nullptr;
  CLayerToolBar* groupBar_ = nullptr;
  CLayerToolBar* layerBar_ = nullptr;
  QTimer idleTimer_;
};

}  // namespace tarvo
