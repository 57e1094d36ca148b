#pragma once
// "ドロープロパティ": edits the display and print properties of a drawing and
// manages the named sets. The decisions are DrawPropertyEditor's; this class
// shows its state and hands it the user's input. Registry actions write at
// once; the edited set is the caller's to apply after OK.
#include <QDialog>
#include <map>

#include "core/drawprops/DrawPropertyEditor.h"
#include "core/drawprops/PropertySetStore.h"
#include "core/platform/Prompts.h"
#include "core/platform/SettingsStore.h"
#include "core/platform/TextCodec.h"
#include "gui/drawprops/DrawPropertyChoosers.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QTabBar;

namespace tarvo {

class ColourSwatchButton;
class TitleComboBox;

class DrawPropertyDialog : public QDialog {
  Q_OBJECT
 public:
  // set: the document's values (ReadPropertySet). choosers: null for the
  // desktop's colour, font and registration dialogs.
  DrawPropertyDialog(SettingsStore& settings, const TextCodec& codec, Prompts& prompts, DrawPropertySet set,
                     DrawPropertyChoosers* choosers = nullptr, QWidget* parent = nullptr);

  // After OK: the values to apply, with currentSetName.
  const DrawPropertySet& Result() const { return editor_.Set(); }

  void accept() override;
  void reject() override;

 private:
  // Building the controls (DrawPropertyDialogLayout.cpp).
  void BuildLayout();
  QGroupBox* BuildPenGroup();
  QGroupBox* BuildTextGroup();
  QLayout* BuildPrintGroups();
  QLineEdit* NumberEdit(int controlId);
  ColourSwatchButton* Swatch(int controlId);

  // Showing the editor's state.
  void Refresh();
  void RefreshBox();
  void RefreshSwatches();
  void FocusFailedControl();

  // The user's input.
  void EditNumber(int controlId, const QString& text);
  void ClickSwatch(int controlId);
  void ChooseFont();
  void Register();

  QString ToQt(const std::string& shiftJis) const;
  std::string FromQt(const QString& text) const;

  PropertySetStore store_;
  DrawPropertyEditor editor_;
  QtDrawPropertyChoosers desktopChoosers_;
  DrawPropertyChoosers& choosers_;
  std::map<int, QLineEdit*> edits_;
  std::map<int, ColourSwatchButton*> swatches_;
  TitleComboBox* setBox_ = nullptr;
  QTabBar* tabs_ = nullptr;
  QLineEdit* fontName_ = nullptr;
  QComboBox* printRect_ = nullptr;
  QCheckBox* lptBlack_ = nullptr;
  QCheckBox* hozyo7_ = nullptr;
  QCheckBox* viewWidth_ = nullptr;
};

}  // namespace tarvo
