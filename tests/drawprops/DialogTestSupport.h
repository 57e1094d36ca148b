#pragma once
// A draw property dialog over an in-memory store, scripted prompts and
// scripted colour, font and title dialogs.
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <memory>

#include "core/drawprops/DrawPropsTestSupport.h"
#include "drawprops/ScriptedChoosers.h"
#include "fixtures/AsciiCodec.h"
#include "fixtures/MemorySettingsStore.h"
#include "fixtures/ScriptedPrompts.h"
#include "gui/drawprops/DrawPropertyDialog.h"

namespace tarvo::drawprops_testing {

// Values to edit whose every field differs from the defaults.
inline DrawPropertySet DialogSet() {
  DrawPropertySet set;
  for (int pen = 1; pen <= 6; ++pen) set.PenWidth[pen] = pen * 0.1;
  set.PenZoom = 1;
  set.StrFutosaAll = 1;
  set.StrZoomAll = 1;
  set.TenWidth = 1;
  set.OutZoom = 70;
  set.PrintRect = 2;
  set.LPT_Black = 1;
  for (int pen = 0; pen < kPenCount; ++pen) {
    set.WPenColor[pen] = Rgb(255, 0, 0);
    set.PPenColor[pen] = Rgb(0, 0, 255);
    set.WPenColorWOnly[pen] = Rgb(0, 255, 0);
  }
  set.WColorBK = Rgb(255, 255, 0);
  for (int k = 0; k < kTextKindCount; ++k) {
    set.FontName[k] = "Face" + std::to_string(k + 1);
    set.StrZoom[k] = 1 + k;
    set.StrFutosa[k] = 400;
  }
  return set;
}

struct DialogTest : ::testing::Test {
  DrawPropertyDialog& Open(DrawPropertySet set = DialogSet()) {
    dialog = std::make_unique<DrawPropertyDialog>(settings, codec, prompts, std::move(set), &choosers);
    dialog->show();
    return *dialog;
  }
  template <typename Widget>
  Widget* Control(int id) {
    auto* widget = dialog->findChild<Widget*>(QString::number(id));
    EXPECT_NE(widget, nullptr) << id;
    return widget;
  }
  // Clicks near the left edge, where a check box has its indicator.
  void Click(int id) {
    QWidget* widget = Control<QWidget>(id);
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(std::min(8, widget->width() / 2), widget->height() / 2));
  }
  // Replaces the text of a field by typing, one edit per key.
  void Type(int id, const QString& text) {
    auto* edit = Control<QLineEdit>(id);
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }

  fixtures::MemorySettingsStore settings;
  fixtures::AsciiCodec codec;
  fixtures::ScriptedPrompts prompts;
  ScriptedChoosers choosers;
  std::unique_ptr<DrawPropertyDialog> dialog;
};

}  // namespace tarvo::drawprops_testing
