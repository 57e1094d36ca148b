#pragma once
// The main frame's control bars: the standard and multi-window tool bars, the
// layer-group and layer bars docked at the top in rows as the width allows,
// the workspace bar at the left, and the View menu's commands that show and
// hide them and the status bar.
#include <QMainWindow>
#include <QObject>
#include <QToolBar>
#include <optional>

#include "core/model/CommandState.h"
#include "gui/browser/CWorkspaceBar.h"
#include "gui/widgets/CLayerToolBar.h"
#include "gui/widgets/CommandActions.h"

namespace tarvo {

class FrameControlBars final : public QObject {
  Q_OBJECT
 public:
  // The workspace bar's Page tab shows pageList.
  FrameControlBars(QMainWindow& frame, CommandActions& actions, const WorkspaceServices& workspace, QWidget& pageList);

  QToolBar& StandardBar() { return *standard_; }
  QToolBar& MultiWindowBar() { return *multiWindow_; }
  CLayerToolBar& GroupBar() { return *groups_; }
  CLayerToolBar& LayerBar() { return *layers_; }
  CWorkspaceBar& Workspace() { return *workspace_; }

  // Whether the bar a toggle command shows is visible; nothing for other commands.
  std::optional<CommandState> ToggleState(int id) const;
  // Shows or hides the bar of a toggle command; false for other commands.
  bool Toggle(int id);

 signals:
  // A layer bar's button, or an item of a workspace tab's menu.
  void CommandChosen(int id);

 private:
  // Docks the bars at the top in this order, rows filled as the width allows.
  void DockToolBars(const QList<QToolBar*>& bars);
  // Null for a command that toggles no bar.
  QWidget* BarToggledBy(int id) const;

  QMainWindow& frame_;
  CWorkspaceBar* workspace_;  // made first, as the first of the frame's bars
  QToolBar* standard_;
  QToolBar* multiWindow_;
  CLayerToolBar* groups_;
  CLayerToolBar* layers_;
};

}  // namespace tarvo
