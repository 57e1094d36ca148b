#pragma once
// The main frame's placement and bar layout, saved on close and restored at
// start, and the frame kept on the screen whenever it becomes a normal
// window. It watches the frame's own events for that.
#include <QMainWindow>
#include <QObject>
#include <QTimer>

#include "core/platform/SettingsStore.h"

namespace tarvo {

class FrameWindowState final : public QObject {
  Q_OBJECT
 public:
  // Gives frame the size of a first start, fitted to the screen.
  FrameWindowState(QMainWindow& frame, SettingsStore& settings);

  // The placement and bar layout saved last time; once the bars exist.
  void Restore();
  void Save();
  // Shows the frame with the show command the restored placement asks for.
  void ShowAsStarted();
  // False while the frame was never shown (an automation start whose window stayed hidden).
  bool EverShown() const { return everShown_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void KeepFrameOnScreen();

  QMainWindow& frame_;
  SettingsStore& settings_;
  // Runs KeepFrameOnScreen once the window manager has placed a restored frame.
  QTimer checkTimer_;
  bool mayShrink_ = false;  // the check comes after a restore from maximised
  int showCommand_;
  bool everShown_ = false;
};

}  // namespace tarvo
