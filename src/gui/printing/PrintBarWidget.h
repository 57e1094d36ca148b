#pragma once
// The print command bar of a drawing window: the controls of template 110 in
// their order, over the bar's decisions in the core. The drawing view owns
// it (inside a dock of the drawing window), forwards its input to Bar() and
// draws the outline the bar asks for.
#include <QComboBox>
#include <QWidget>
#include <memory>

#include "core/printing/PrintCommandBar.h"
#include "gui/printing/AnchorPickerButton.h"
#include "gui/printing/BarSpinBox.h"
#include "gui/printing/PrintBarOwner.h"

namespace tarvo {

class PrintBarWidget final : public QWidget, public PrintBarHost {
  Q_OBJECT

 public:
  PrintBarWidget(CJwDoc& doc, PrintableSizeCache& printable, PrintBarOwner& owner, Prompts& prompts,
                 QWidget* parent = nullptr);
  ~PrintBarWidget() override;

  PrintCommandBar& Bar() { return *bar_; }

 signals:
  // The caption changed: the dock shows it.
  void CaptionChanged(const QString& caption);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // PrintBarHost
  void ShowFields(const PrintBarFields& fields) override;
  PrintBarFields ReadFields() override;
  void SetCaption(const std::string& caption) override;
  void RepaintAnchorPicker() override;
  void SetOutline(const std::optional<OutlineWindow>& outline) override { owner_.SetPrintOutline(outline); }
  std::optional<ScreenMapping> ViewMapping() override { return owner_.BarViewMapping(); }
  void ShowMessage(const std::string& text) override;
  void SendToOwner(int commandId) override { owner_.SendBarCommand(commandId); }
  void PostToOwner(int commandId) override { owner_.PostBarCommand(commandId); }
  void PostToMainWindow(int commandId) override { owner_.PostMainWindowCommand(commandId); }

  void Build();

  PrintBarOwner& owner_;
  Prompts& prompts_;
  BarSpinBox* across_ = nullptr;
  BarSpinBox* down_ = nullptr;
  BarPercentBox* percent_ = nullptr;
  QComboBox* precision_ = nullptr;
  QComboBox* range_ = nullptr;
  AnchorPickerButton* anchor_ = nullptr;
  std::unique_ptr<PrintCommandBar> bar_;
};

}  // namespace tarvo
