#pragma once
// Continuous printing: the open drawings the user ticks print one after
// another, the whole series once per copy (collated), optionally all with the
// print settings of the active drawing.
#include <optional>
#include <string>
#include <vector>

#include "core/document/CJwDoc.h"
#include "core/platform/Prompts.h"
#include "core/printing/NumberFields.h"

namespace tarvo {

inline constexpr int kFewestCopies = 1;
inline constexpr int kMostCopies = 100000;
// The spin button of the copies field steps within this range.
inline constexpr int kMostCopiesBySpin = 10000;

// What the dialog shows: one row per open document with a name, sorted by
// name (letters without case), every row ticked, and the two presets.
struct ContinuousPrintRows {
  std::vector<std::string> names;
  bool useActiveSettings = true;
  std::string copies = "1";
};

// What the user chose: the names of the ticked rows in row order.
struct ContinuousPrintChoice {
  std::vector<std::string> names;
  bool useActiveSettings = true;
  int copies = 1;
};

// The copies field: a whole number 1 to 100000, or the message why not.
FieldCheck CheckCopies(const std::string& text);

class ContinuousPrintHost {
 public:
  virtual ~ContinuousPrintHost() = default;
  // Every open document, in the order the application keeps them.
  virtual std::vector<CJwDoc*> OpenDocuments() = 0;
  // The document of the active view of the main window's active child
  // window; null when there is none.
  virtual CJwDoc* ActiveDocument() = 0;
  // Shows the dialog with these rows (the dialog keeps it open while the
  // copies do not pass CheckCopies); nothing on Cancel.
  virtual std::optional<ContinuousPrintChoice> ChooseDocuments(const ContinuousPrintRows& rows) = 0;
  // Called once the documents are chosen, before the first job: the place of
  // the jobs' output is settled here (the folder of the PDF files, asked for
  // once). False prints nothing.
  virtual bool BeginPrinting() = 0;
  // Prints the document through its first view without the print dialog and
  // returns once the job is spooled; false when it has no view.
  virtual bool PrintWithoutDialog(CJwDoc& doc) = 0;
  virtual Prompts& Messages() = 0;
};

// The rows for the open documents.
ContinuousPrintRows RowsOf(const std::vector<CJwDoc*>& documents);

// The whole command: the dialog (again after a message about the active
// document), the place of the output, then the print jobs. Returns the
// documents printed, in order.
std::vector<CJwDoc*> RunContinuousPrinting(ContinuousPrintHost& host);

}  // namespace tarvo
