/*
 * Draws a print job's pages as pictures of the paper, lying on a grey desk with a shadow. ShowPage
 * settles the page number and starts a short timer; when the timer fires, Redraw works out the
 * resolution at which the whole paper fits the view and has DrawPage make the picture. A resize
 * starts the same timer, so page changes and resizes share one drawing path. The job, the paper's
 * measures and the page total are taken once in the constructor, which shows page 1 last because
 * ShowPage needs the buttons and labels.
 */
#include "gui/printing/PrintPreviewDialog.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <cmath>

#include "core/printing/PrintingTexts.h"
#include "platform/RasterSurface.h"

namespace tarvo {
namespace {

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

constexpr double kMmPerInch = 25.4;
// Turns dots per inch into dots per metre, about 39.37 for each: 96 dpi is about 3780.
constexpr double kInchesPerMetre = 1000 / kMmPerInch;
constexpr int kPaperShadow = 4;  // pixels of the paper's shadow
constexpr int kDeskMargin = 12;  // pixels of desk around the paper
const QColor kDesk(128, 128, 128);
const QColor kPrintableEdge(200, 200, 200);

// Rounds to the nearest pixel: 210 mm at 96 dpi is 793.7, so 794 pixels.
int Pixels(double mm, double dpi) { return static_cast<int>(std::lround(mm / kMmPerInch * dpi)); }

}  // namespace

// total_ is asked of job_ in the initialiser list, so job_ must stay declared before total_ in the
// class.
PrintPreviewDialog::PrintPreviewDialog(CJwDoc& doc, const PrinterSelection& printer, PrintableSize printable,
                                       const TextCodec& codec, QWidget* parent)
    : QDialog(parent), job_(doc, printable), paper_(printer.JobPage()), codec_(codec), total_(job_.PageTotal()) {
  setWindowTitle(Text(printtexts::kPreviewTitle));
  auto* layout = new QVBoxLayout(this);
  auto* bar = new QHBoxLayout;
  auto* print = new QPushButton(Text(printtexts::kPreviewPrint), this);
  print->setObjectName(QStringLiteral("print"));
  previous_ = new QPushButton(Text(printtexts::kPreviousPage), this);
  previous_->setObjectName(QStringLiteral("previousPage"));
  next_ = new QPushButton(Text(printtexts::kNextPage), this);
  next_->setObjectName(QStringLiteral("nextPage"));
  pageText_ = new QLabel(this);
  pageText_->setObjectName(QStringLiteral("pageNumber"));
  auto* close = new QPushButton(Text(printtexts::kPreviewClose), this);
  close->setObjectName(QStringLiteral("close"));
  for (QWidget* w : std::initializer_list<QWidget*>{print, previous_, next_, pageText_}) bar->addWidget(w);
  bar->addStretch(1);
  bar->addWidget(close);
  layout->addLayout(bar);
  view_ = new QLabel(this);
  view_->setObjectName(QStringLiteral("page"));
  view_->setAlignment(Qt::AlignCenter);
  view_->setMinimumSize(200, 150);
  // With the size ignored, the label does not ask for the size of its picture. Otherwise a large
  // picture would keep the window from being made smaller again.
  view_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  view_->setAutoFillBackground(true);
  QPalette desk = view_->palette();
  desk.setColor(QPalette::Window, kDesk);
  view_->setPalette(desk);
  layout->addWidget(view_, 1);
  // The flag is set before accept, so PrintAsked already answers true when the dialog ends; Close
  // leaves it false.
  connect(print, &QPushButton::clicked, this, [this] {
    printAsked_ = true;
    accept();
  });
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  connect(previous_, &QPushButton::clicked, this, [this] { ShowPage(page_ - 1); });
  connect(next_, &QPushButton::clicked, this, [this] { ShowPage(page_ + 1); });
  // Each start begins the 50 ms again, so a run of resize events or quick page clicks ends in one
  // drawing.
  redraw_.setSingleShot(true);
  redraw_.setInterval(50);
  connect(&redraw_, &QTimer::timeout, this, &PrintPreviewDialog::Redraw);
  resize(900, 700);
  ShowPage(1);
}

void PrintPreviewDialog::ShowPage(int page) {
  // The inner max keeps the upper bound at 1 for a job of no pages, since clamp needs bounds in
  // order. With 3 pages, a request for page 4 shows page 3.
  page_ = std::clamp(page, 1, std::max(1, total_));
  previous_->setEnabled(page_ > 1);
  next_->setEnabled(page_ < total_);
  pageText_->setText(QString::number(page_) + Text(printtexts::kPageOf) + QString::number(total_));
  redraw_.start();
}

// The job draws on a picture of just the printable area, so its origin is that area's corner and
// nothing reaches the margins; the result is then laid onto the white paper. Sides are at least 1
// pixel, because an image of zero width or height would be null and could not be painted on.
QImage PrintPreviewDialog::DrawPage(int page, double dpi) {
  QImage paper(std::max(1, Pixels(paper_.widthMm, dpi)), std::max(1, Pixels(paper_.heightMm, dpi)),
               QImage::Format_RGB32);
  paper.fill(Qt::white);
  QImage printable(std::max(1, Pixels(paper_.printableWidthMm, dpi)),
                   std::max(1, Pixels(paper_.printableHeightMm, dpi)), QImage::Format_RGB32);
  printable.fill(Qt::white);
  printable.setDotsPerMeterX(static_cast<int>(std::lround(dpi * kInchesPerMetre)));
  printable.setDotsPerMeterY(static_cast<int>(std::lround(dpi * kInchesPerMetre)));
  {
    // The inner block ends the surface before the picture it drew on is copied to the paper.
    RasterSurface surface(printable, codec_);
    surface.ActAsPrinterPage();
    job_.PrintPage(page, surface, nullptr);
  }
  QPainter painter(&paper);
  const QPoint origin(Pixels(paper_.printableLeftMm, dpi), Pixels(paper_.printableTopMm, dpi));
  painter.drawImage(origin, printable);
  if (origin != QPoint() || printable.size() != paper.size()) {
    // Where the printer cannot print, for the eye.
    painter.setPen(QPen(kPrintableEdge, 1, Qt::DashLine));
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so both are cut
    // by one to keep the dashes on the area's last row and column.
    painter.drawRect(QRect(origin, printable.size()).adjusted(0, 0, -1, -1));
  }
  return paper;
}

void PrintPreviewDialog::Redraw() {
  // The paper as large as the view shows it whole, at the screen's pixel ratio.
  const QSize room = view_->size() - QSize(2 * (kPaperShadow + kDeskMargin), 2 * (kPaperShadow + kDeskMargin));
  // The shadow and desk take 32 pixels from each dimension; a view no larger than that keeps the
  // picture it has.
  if (paper_.widthMm <= 0 || paper_.heightMm <= 0 || room.isEmpty()) return;
  const double ratio = devicePixelRatioF();
  // The tighter side decides. A4 in a room of 800 x 600 gives 600 / 297 = 2.02 pixels per mm,
  // about 51 dpi, and twice that at a pixel ratio of 2.
  const double dpi = std::min(room.width() / paper_.widthMm, room.height() / paper_.heightMm) * kMmPerInch * ratio;
  const QImage picture = DrawPage(page_, dpi);
  QImage shown(picture.size() + QSize(kPaperShadow, kPaperShadow) * ratio, QImage::Format_ARGB32_Premultiplied);
  shown.fill(Qt::transparent);
  QPainter painter(&shown);
  // The shadow goes first, shifted right and down; the page then covers all but a strip at its
  // right and bottom.
  painter.fillRect(QRect(QPoint(kPaperShadow, kPaperShadow) * ratio, picture.size()), QColor(60, 60, 60));
  painter.drawImage(0, 0, picture);
  painter.end();
  // The picture is measured in device pixels. Without the ratio the label would show it twice too
  // large on a screen of ratio 2.
  shown.setDevicePixelRatio(ratio);
  view_->setPixmap(QPixmap::fromImage(shown));
}

void PrintPreviewDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  redraw_.start();
}

}  // namespace tarvo
