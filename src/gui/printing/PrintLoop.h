#pragma once
// The print loop of a drawing document: the print dialog (or none), then
// every page of the job on the printer, with a progress dialog that can
// cancel a job of more than one page; and the print preview, drawn by the
// same steps so that it shows exactly what prints.
#include <QPrinter>

#include "core/document/CJwDoc.h"
#include "core/platform/Prompts.h"
#include "core/platform/TextCodec.h"
#include "core/printing/PrintableSizeCache.h"

class QWidget;

namespace tarvo {

struct PrintLoopServices {
  QPrinter* printer = nullptr;
  PrintableSizeCache* printable = nullptr;
  Prompts* prompts = nullptr;
  const TextCodec* codec = nullptr;
};

enum class PrintLoopResult { Printed, Cancelled, Failed };

// Commands 57607 (withDialog) and 57608.
PrintLoopResult PrintDocument(CJwDoc& doc, const PrintLoopServices& services, bool withDialog, QWidget* parent);

// Command 57609.
void PreviewDocument(CJwDoc& doc, const PrintLoopServices& services, QWidget* parent);

// Draws pages first..last (from 1) of the document's job on printer; false
// when cancel said so before the end. The preview and the loop share it.
bool DrawPages(CJwDoc& doc, const PrintLoopServices& services, QPrinter& printer, int first, int last,
               const std::function<bool(int page)>& cancel);

}  // namespace tarvo
