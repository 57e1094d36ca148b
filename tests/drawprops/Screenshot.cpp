// Shows the draw property dialog over a few registered sets and saves a
// picture of it: tarvo_drawprops_screenshot OUT.png [black|font] (run under
// xvfb-run). "black" turns black printing on; "font" shows the font dialog.
#include <QApplication>
#include <QTimer>

#include "fixtures/MemorySettingsStore.h"
#include "fixtures/ScriptedPrompts.h"
#include "gui/drawprops/DrawPropertyDialog.h"
#include "gui/drawprops/FontChoiceDialog.h"
#include "platform/IconvTextCodec.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  const QString out = QString::fromLocal8Bit(argv[1]);
  tarvo::IconvTextCodec codec;
  tarvo::fixtures::MemorySettingsStore settings;
  tarvo::fixtures::ScriptedPrompts prompts;
  settings.sections["DlgLinClrData0"]["Title"] = "標準";
  settings.sections["DlgLinClrData1"]["Title"] = "白黒 A3";

  tarvo::DrawPropertySet set;
  for (int pen = 1; pen <= 6; ++pen) set.PenWidth[pen] = 0.1 * pen;
  set.PenZoom = set.StrFutosaAll = set.StrZoomAll = set.TenWidth = 1;
  set.OutZoom = 70;
  set.PrintRect = 2;
  set.hozyo7Flag = 1;
  set.WPenColor = {tarvo::Rgb(255, 64, 64), tarvo::Rgb(0, 255, 255),  tarvo::Rgb(255, 255, 255),
                   tarvo::Rgb(0, 255, 0),   tarvo::Rgb(255, 255, 0),  tarvo::Rgb(255, 0, 255),
                   tarvo::Rgb(0, 0, 255),   tarvo::Rgb(100, 100, 130)};
  set.PPenColor = {tarvo::Rgb(140, 0, 0),   tarvo::Rgb(0, 140, 140), tarvo::Rgb(0, 0, 0),   tarvo::Rgb(0, 140, 0),
                   tarvo::Rgb(140, 140, 0), tarvo::Rgb(140, 0, 140), tarvo::Rgb(0, 0, 140), tarvo::Rgb(130, 130, 255)};
  set.WPenColorWOnly.fill(tarvo::Rgb(150, 150, 150));
  for (int k = 0; k < tarvo::kTextKindCount; ++k) {
    set.FontName[k] = codec.FromUtf8("ＭＳ 明朝");
    set.StrZoom[k] = 1;
    set.StrFutosa[k] = 400;
  }
  set.currentSetName = codec.FromUtf8("標準");
  // With black printing on the print column is blank; the argument "black" shows that.
  const QString mode = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
  set.LPT_Black = mode == "black" ? 1 : 0;

  tarvo::DrawPropertyDialog properties(settings, codec, prompts, set);
  tarvo::FontChoiceDialog font({QStringLiteral("IPAMincho"), 700, false});
  QDialog& dialog = mode == "font" ? static_cast<QDialog&>(font) : properties;
  dialog.show();
  QTimer::singleShot(300, [&] {
    dialog.grab().save(out);
    app.quit();
  });
  return QApplication::exec();
}
