#include "gui/printing/ViewPrinting.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QTimer>

#include "core/model/CommandIds.h"

namespace tarvo {
namespace {

using namespace commands;

// The bar's dock: closing it (its title bar's button) is the release command.
class PrintBarDock final : public QDockWidget {
 public:
  PrintBarDock(const QString& title, QWidget* parent, std::function<void()> closed)
      : QDockWidget(title, parent), closed_(std::move(closed)) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    closed_();
  }

 private:
  std::function<void()> closed_;
};

QMainWindow* DockHostOf(QWidget& view) {
  for (QWidget* w = view.parentWidget(); w != nullptr; w = w->parentWidget()) {
    if (auto* host = qobject_cast<QMainWindow*>(w)) return host;
  }
  return nullptr;
}

}  // namespace

ViewPrinting::ViewPrinting(QWidget& view, CJwDoc& doc, std::function<std::optional<ScreenMapping>()> mapping,
                           PrintingHost& host)
    : view_(view), doc_(doc), mapping_(std::move(mapping)), host_(host) {}

ViewPrinting::~ViewPrinting() { CloseBar(); }

ViewPrintingFactory ViewPrinting::FactoryFor(PrintingHost& host) {
  return [&host](QWidget& view, CJwDoc& doc, std::function<std::optional<ScreenMapping>()> mapping) {
    return std::make_unique<ViewPrinting>(view, doc, std::move(mapping), host);
  };
}

bool ViewPrinting::CanRun(int commandId) const {
  switch (commandId) {
    case kReleaseCommandBar:
      return true;
    case kPrint:
      return doc_.IsLoaded() && DockHostOf(view_) != nullptr;
    case kFilePrint:
    case kFilePrintDirect:
    case kFilePrintPreview:
      return doc_.IsLoaded();
    default:
      return false;
  }
}

void ViewPrinting::Run(int commandId) {
  if (!CanRun(commandId)) return;
  switch (commandId) {
    case kPrint:
      OpenBar();
      break;
    case kReleaseCommandBar:
      CloseBar();
      break;
    case kFilePrint:
    case kFilePrintDirect:
      PrintDocument(doc_, host_.PrintServices(), commandId == kFilePrint, host_.MainWindow());
      break;
    case kFilePrintPreview:
      PreviewDocument(doc_, host_.PrintServices(), host_.MainWindow());
      break;
    default:
      break;
  }
}

void ViewPrinting::OpenBar() {
  CloseBar();
  QMainWindow* dockHost = DockHostOf(view_);
  const PrintLoopServices services = host_.PrintServices();
  widget_ = new PrintBarWidget(doc_, services.printer->PrintableSize(), *this, *services.prompts);
  dock_ = new PrintBarDock(QString(), dockHost, [this] { PostBarCommand(kReleaseCommandBar); });
  dock_->setObjectName(QStringLiteral("printBar"));
  dock_->setAllowedAreas(Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
  dock_->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable |
                     QDockWidget::DockWidgetClosable);
  dock_->setWidget(widget_);
  connect(widget_, &PrintBarWidget::CaptionChanged, dock_, &QDockWidget::setWindowTitle);
  dockHost->addDockWidget(Qt::TopDockWidgetArea, dock_);
  if (lastFloating_) {
    dock_->setFloating(true);
    dock_->move(lastPosition_);
  }
  dock_->show();
  PrintCommandBar& bar = widget_->Bar();
  bar.SetInitialised();
  dock_->setWindowTitle(QString::fromStdString(bar.Caption()));
  bar.Initialise();
}

void ViewPrinting::CloseBar() {
  if (!dock_) return;
  lastFloating_ = dock_->isFloating();
  if (lastFloating_) lastPosition_ = dock_->pos();
  delete dock_;
  SetPrintOutline(std::nullopt);
}

void ViewPrinting::SetPrintOutline(const std::optional<OutlineWindow>& outline) {
  if (outline == outline_) return;
  outline_ = outline;
  view_.update();
}

std::optional<OutlineFigure> ViewPrinting::Outline() const {
  const std::optional<ScreenMapping> mapping = mapping_();
  if (!outline_ || !mapping || !mapping->drawable) return std::nullopt;
  return OutlineOf(*outline_, mapping->scale);
}

void ViewPrinting::SendBarCommand(int commandId) { host_.RunMainWindowCommand(commandId); }

void ViewPrinting::PostBarCommand(int commandId) {
  QTimer::singleShot(0, this, [this, commandId] { Run(commandId); });
}

void ViewPrinting::PostMainWindowCommand(int commandId) {
  QTimer::singleShot(0, this, [this, commandId] { host_.RunMainWindowCommand(commandId); });
}

}  // namespace tarvo
