#include "gui/shell/FrameControlBars.h"

#include <QStatusBar>

#include "core/model/CommandIds.h"
#include "core/shell/BarRows.h"
#include "core/shell/FrameBarToggle.h"
#include "core/shell/ShellTexts.h"
#include "core/shell/ToolBarLayout.h"

namespace tarvo {

using namespace commands;

namespace {

// Wide enough for the tabs and a drawing's name; the saved layout keeps the user's width.
constexpr int kDefaultWorkspaceBarWidth = 260;

}  // namespace

FrameControlBars::FrameControlBars(QMainWindow& frame, CommandActions& actions, const WorkspaceServices& workspace,
                                   QWidget& pageList)
    : QObject(&frame),
      frame_(frame),
      workspace_(new CWorkspaceBar(workspace, pageList, actions, &frame)),
      standard_(actions.BuildToolBar(QString::fromUtf8(shelltexts::kStandardBarTitle), kViewStandardBar,
                                     StandardToolBarButtons(), &frame)),
      multiWindow_(actions.BuildToolBar(QString::fromUtf8(shelltexts::kMultiWindowBarTitle), kMultiWindowBarId,
                                        MultiWindowToolBarButtons(), &frame)),
      groups_(new CLayerToolBar(LayerBarKind::Group, &frame)),
      layers_(new CLayerToolBar(LayerBarKind::Layer, &frame)) {
  connect(workspace_, &CWorkspaceBar::CommandChosen, this, &FrameControlBars::CommandChosen);
  connect(groups_, &CLayerToolBar::CommandPressed, this, &FrameControlBars::CommandChosen);
  connect(layers_, &CLayerToolBar::CommandPressed, this, &FrameControlBars::CommandChosen);
  frame.addDockWidget(Qt::LeftDockWidgetArea, workspace_);
  frame.resizeDocks({workspace_}, {kDefaultWorkspaceBarWidth}, Qt::Horizontal);
  DockToolBars({standard_, groups_, layers_, multiWindow_});
}

void FrameControlBars::DockToolBars(const QList<QToolBar*>& bars) {
  std::vector<int> widths;
  for (const QToolBar* bar : bars) widths.push_back(bar->sizeHint().width());
  const std::vector<int> rows = BarRows(widths, frame_.width());
  for (qsizetype i = 0; i < bars.size(); ++i) {
    if (i > 0 && rows[static_cast<std::size_t>(i)] != rows[static_cast<std::size_t>(i - 1)])
      frame_.addToolBarBreak(Qt::TopToolBarArea);
    frame_.addToolBar(Qt::TopToolBarArea, bars[i]);
  }
}

QWidget* FrameControlBars::BarToggledBy(int id) const {
  const auto bar = tarvo::BarToggledBy(id);
  if (!bar) return nullptr;
  switch (*bar) {
    case FrameBar::Standard:
      return standard_;
    case FrameBar::Status:
      return frame_.statusBar();
    case FrameBar::MultiWindow:
      return multiWindow_;
    case FrameBar::Layer:
      return layers_;
    case FrameBar::LayerGroup:
      return groups_;
    case FrameBar::Workspace:
      return workspace_;
  }
  return nullptr;
}

std::optional<CommandState> FrameControlBars::ToggleState(int id) const {
  const QWidget* bar = BarToggledBy(id);
  if (bar == nullptr) return std::nullopt;
  return CommandState{true, bar->isVisibleTo(&frame_)};
}

bool FrameControlBars::Toggle(int id) {
  QWidget* bar = BarToggledBy(id);
  if (bar == nullptr) return false;
  bar->setVisible(!bar->isVisibleTo(&frame_));
  return true;
}

}  // namespace tarvo
