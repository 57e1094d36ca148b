#pragma once
// Command kFilePrintPreview: the pages of the job as the printer gets them, one at a
// time on its paper, drawn by the same steps as the job itself (the sheet's
// mapping and a printer pass) onto a picture of the paper's printable area;
// with the page to show, the print command and Close.
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "core/document/CJwDoc.h"
#include "core/platform/TextCodec.h"
#include "core/printing/DocumentPrintJob.h"
#include "core/printing/PrinterSelection.h"

namespace tarvo {

class PrintPreviewDialog final : public QDialog {
  Q_OBJECT

 public:
  PrintPreviewDialog(CJwDoc& doc, const PrinterSelection& printer, PrintableSize printable, const TextCodec& codec,
                     QWidget* parent);

  int PageCount() const { return total_; }
  void ShowPage(int page);
  // The user asked for the print dialog from here.
  bool PrintAsked() const { return printAsked_; }

  // The page drawn at dpi onto a picture of the whole paper: white paper, the
  // job's pixels inside the printable area.
  QImage DrawPage(int page, double dpi);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Redraw();

  DocumentPrintJob job_;
  JobPaper paper_;
  const TextCodec& codec_;
  int total_;
  int page_ = 1;
  QLabel* view_;
  QLabel* pageText_;
  QPushButton* previous_;
  QPushButton* next_;
  bool printAsked_ = false;
  QTimer redraw_;  // a resize draws the page once it settles
};

}  // namespace tarvo
