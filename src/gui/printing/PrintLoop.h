#pragma once
// The print jobs of a drawing document on the application's printer: the
// print dialog (or none), the PDF printer's file (asked for with a save
// dialog, or the first free name in a folder), then every page of the job
// with a progress dialog that can cancel a job of more than one page; and the
// print preview, which shows the same pages drawn by the same steps.
#include <QString>
#include <functional>

#include "core/document/CJwDoc.h"
#include "core/platform/Prompts.h"
#include "core/platform/TextCodec.h"
#include "gui/printing/ApplicationPrinter.h"

class QWidget;

namespace tarvo {

struct PrintLoopServices {
  ApplicationPrinter* printer = nullptr;
  Prompts* prompts = nullptr;
  const TextCodec* codec = nullptr;
  // Shows a line in the main window's status bar.
  std::function<void(const QString&)> showStatus;
};

enum class PrintLoopResult { Printed, Cancelled, Failed };

struct PrintLoopOutcome {
  PrintLoopResult result = PrintLoopResult::Failed;
  QString delivered;  // the PDF file written, or the queue's name of the job
};

// Commands kFilePrint (withDialog) and kFilePrintDirect.
PrintLoopOutcome PrintDocument(CJwDoc& doc, const PrintLoopServices& services, bool withDialog, QWidget* parent);

// A job that asks nothing: on the PDF printer its file goes into folder
// (made when missing) under the first name not taken there, so that no file
// is ever replaced. Continuous printing and other programs print so.
PrintLoopOutcome PrintDocumentInto(CJwDoc& doc, const PrintLoopServices& services, const QString& folder,
                                   QWidget* parent);

// The job into this PDF file, whatever printer is chosen: what the save
// dialog's answer starts.
PrintLoopOutcome PrintDocumentToFile(CJwDoc& doc, const PrintLoopServices& services, const QString& file,
                                     QWidget* parent);

// Command kFilePrintPreview.
void PreviewDocument(CJwDoc& doc, const PrintLoopServices& services, QWidget* parent);

}  // namespace tarvo
