#pragma once
// The Help menu's windows outside the drawings: the home page in the
// desktop's browser, and the manual in a window of its own, one for the frame.
#include <QDialog>
#include <QPointer>

#include "core/platform/Prompts.h"
#include "core/platform/SettingsStore.h"

namespace tarvo {

class FrameHelp {
 public:
  FrameHelp(QWidget& frame, SettingsStore& settings, Prompts& prompts)
      : frame_(frame), settings_(settings), prompts_(prompts) {}

  // Says so when the settings name no home page.
  void OpenHomePage();
  void ShowManual();

 private:
  QWidget& frame_;
  SettingsStore& settings_;
  Prompts& prompts_;
  QPointer<QDialog> manual_;
};

}  // namespace tarvo
