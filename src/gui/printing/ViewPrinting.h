#pragma once
// The printing of one drawing view: its print command bar (opened by kPrint,
// closed by kReleaseCommandBar, Esc or the view's end; floating or docked at the top of
// the drawing window as the last one was, at the place it was), the outline
// the bar draws over the view, and the print, print-without-dialog and
// preview commands of the view's document, which print with what the
// application's printing host offers.
#include <QDockWidget>
#include <QMainWindow>
#include <QObject>
#include <QPointer>
#include <optional>

#include "core/document/CJwDoc.h"
#include "gui/printing/PrintBarOwner.h"
#include "gui/printing/PrintBarWidget.h"
#include "gui/printing/PrintingHost.h"
#include "gui/widgets/ViewPrintCommands.h"

namespace tarvo {

class ViewPrinting final : public QObject, public ViewPrintCommands, public PrintBarOwner {
  Q_OBJECT

 public:
  // view shows doc; the bar docks in the nearest main window above the view.
  ViewPrinting(QWidget& view, CJwDoc& doc, std::function<std::optional<ScreenMapping>()> mapping, PrintingHost& host);
  ~ViewPrinting() override;

  // The printing of the views the host's windows make.
  static ViewPrintingFactory FactoryFor(PrintingHost& host);

  PrintBarWidget* BarWidget() const { return widget_; }
  QDockWidget* BarDock() const { return dock_; }
  // The outline at the view's latest mapping; nothing before its first paint.
  std::optional<OutlineFigure> Outline() const;

  // ViewPrintCommands
  PrintCommandBar* Bar() const override { return widget_ ? &widget_->Bar() : nullptr; }
  const std::optional<OutlineWindow>& OutlineShape() const override { return outline_; }
  bool CanRun(int commandId) const override;
  void Run(int commandId) override;

  // PrintBarOwner
  std::optional<ScreenMapping> BarViewMapping() const override { return mapping_(); }
  void SetPrintOutline(const std::optional<OutlineWindow>& outline) override;
  void SendBarCommand(int commandId) override;
  void PostBarCommand(int commandId) override;
  void PostMainWindowCommand(int commandId) override;

 private:
  void OpenBar();
  void CloseBar();

  QWidget& view_;
  CJwDoc& doc_;
  std::function<std::optional<ScreenMapping>()> mapping_;
  PrintingHost& host_;
  QPointer<QDockWidget> dock_;
  QPointer<PrintBarWidget> widget_;
  bool lastFloating_ = true;
  QPoint lastPosition_{32, 32};
  std::optional<OutlineWindow> outline_;
};

}  // namespace tarvo
