#include "gui/views/CJwInPlaceFrame.h"

#include <QCloseEvent>
#include <QCoreApplication>

#include "core/document/CJwDoc.h"
#include "core/document/LayerCommandRouting.h"
#include "core/model/CommandIds.h"
#include "core/shell/ShellTexts.h"
#include "core/shell/ToolBarLayout.h"
#include "core/views/EmbeddedWriteBack.h"
#include "core/views/InPlaceCommands.h"
#include "gui/views/CJwChildFrame.h"
#include "gui/views/CJwView.h"
#include "gui/views/InPlaceHost.h"
#include "gui/widgets/ApplicationIcon.h"
#include "gui/widgets/CLayerToolBar.h"
#include "gui/widgets/CommandActions.h"

namespace tarvo {

using namespace commands;

CJwInPlaceFrame::CJwInPlaceFrame(InPlaceHost& host, std::unique_ptr<CJwDoc> document,
                                 const ViewPrintingFactory& printing)
    : host_(host), document_(std::move(document)), actions_(new CommandActions(this)) {
  setObjectName(QStringLiteral("CJwInPlaceFrame"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowIcon(ApplicationIcon());
  connect(actions_, &CommandActions::Triggered, this, &CJwInPlaceFrame::OnCommand);
  CreateBars();
  view_ = new CJwView(*document_, true, printing, this);
  setCentralWidget(view_);
  connect(view_, &CJwView::TitleChanged, this, &CJwInPlaceFrame::ShowTitle);
  connect(view_, &CJwView::DrawPropertiesRequested, this, [this] { host_.EditDrawProperties(*document_, this); });
  connect(view_, &CJwView::ExternalEditRequested, this, [this] { host_.StartExternalEdit(*document_); });
  ShowTitle();
  // The placement is the embedding program's business: none is read or kept.
  resize(960, 720);

  // The document was read before these bars existed: show its states on them.
  host_.UseLayerBars(*groupBar_, *layerBar_);
  document_->Layers().RefreshGroupBar();
  document_->Layers().RefreshLayerBar();

  idleTimer_.setInterval(250);
  connect(&idleTimer_, &QTimer::timeout, this, &CJwInPlaceFrame::UpdateCommandUI);
  idleTimer_.start();
  UpdateCommandUI();
}

// The view goes before the document it observes, the document (which may
// still show states on the current bars) before the bars are handed back.
CJwInPlaceFrame::~CJwInPlaceFrame() {
  delete view_;
  document_.reset();
  host_.ReleaseLayerBars();
}

void CJwInPlaceFrame::CreateBars() {
  standardBar_ = actions_->BuildToolBar(QString::fromUtf8(shelltexts::kStandardBarTitle), kViewStandardBar,
                                        InPlaceToolBarButtons(), this);
  groupBar_ = new CLayerToolBar(LayerBarKind::Group, this);
  layerBar_ = new CLayerToolBar(LayerBarKind::Layer, this);
  connect(groupBar_, &CLayerToolBar::CommandPressed, this, &CJwInPlaceFrame::OnCommand);
  connect(layerBar_, &CLayerToolBar::CommandPressed, this, &CJwInPlaceFrame::OnCommand);
  // One row each, from the top: the layer-group bar, the layer bar, the standard bar.
  addToolBar(Qt::TopToolBarArea, groupBar_);
  addToolBarBreak(Qt::TopToolBarArea);
  addToolBar(Qt::TopToolBarArea, layerBar_);
  addToolBarBreak(Qt::TopToolBarArea);
  addToolBar(Qt::TopToolBarArea, standardBar_);
}

void CJwInPlaceFrame::ShowTitle() { setWindowTitle(DrawingWindowTitle(*document_)); }

void CJwInPlaceFrame::OnCommand(int id) {
  if (!InPlaceCommandState(*document_, id).enabled) return;
  if (id == kEditCopy) {
    view_->CopyToClipboard();
  } else if (id == kAppAbout) {
    host_.ShowAboutBox(this);
  } else {
    RunLayerCommand(*document_, id, LastPressOfBarFor(id, *groupBar_, *layerBar_));
  }
  UpdateCommandUI();
}

void CJwInPlaceFrame::UpdateCommandUI() {
  const auto stateOf = [this](int id) { return InPlaceCommandState(*document_, id); };
  for (int id : actions_->Ids()) ApplyCommandState(*actions_->Action(id), stateOf(id));
  for (CLayerToolBar* bar : {groupBar_, layerBar_}) bar->ShowCommandStates(stateOf);
}

void CJwInPlaceFrame::closeEvent(QCloseEvent* event) {
  if (!WriteBackOnClose(*document_, host_.Messages())) {
    event->ignore();
    return;
  }
  event->accept();
  // An embedded start has no other window.
  QCoreApplication::quit();
}

}  // namespace tarvo
