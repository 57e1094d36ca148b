#pragma once
// The printing of one drawing view: its print command bar (opened by 33053,
// closed by 33056, Esc or the view's end; floating or docked at the top of
// the drawing window as the last one was, at the place it was), the outline
// the bar draws over the view, and the print, print-without-dialog and
// preview commands of the view's document.
#include <QDockWidget>
#include <QMainWindow>
#include <QObject>
#include <QPainter>
#include <QPointer>
#include <optional>

#include "core/document/CJwDoc.h"
#include "gui/printing/PrintBarOwner.h"
#include "gui/printing/PrintBarWidget.h"

namespace tarvo {

class ViewPrinting final : public QObject, public PrintBarOwner {
  Q_OBJECT

 public:
  // view shows doc; the bar docks in the nearest main window above the view.
  ViewPrinting(QWidget& view, CJwDoc& doc, std::function<std::optional<ScreenMapping>()> mapping);
  ~ViewPrinting() override;

  // The bar's decisions while it is open; null otherwise.
  PrintCommandBar* Bar() const { return widget_ ? &widget_->Bar() : nullptr; }
  PrintBarWidget* BarWidget() const { return widget_; }
  QDockWidget* BarDock() const { return dock_; }
  // The outline the bar shows, in drawing units; nothing while it shows none.
  const std::optional<OutlineWindow>& OutlineShape() const { return outline_; }
  // The same at the view's latest mapping; also nothing before its first paint.
  std::optional<OutlineFigure> Outline() const;

  // The printing commands of the view (33053, 33056, 57607, 57608, 57609):
  // whether they can run now, and running them.
  bool CanRun(int commandId) const;
  void Run(int commandId);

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
  QPointer<QDockWidget> dock_;
  QPointer<PrintBarWidget> widget_;
  bool lastFloating_ = true;
  QPoint lastPosition_{32, 32};
  std::optional<OutlineWindow> outline_;
};

// Draws the outline with its sheet divisions over a view painted with this
// screen mapping, in the painter's raster operation (not-xor for the view).
void PaintPrintOutline(QPainter& painter, const OutlineFigure& figure, const Mapping& mapping);

}  // namespace tarvo
