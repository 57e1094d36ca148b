#pragma once
// How the last read of a document ended: why it left the document empty, in
// a few words, and the file it was reading.
#include <string>

namespace tarvo {

enum class ReadProblem {
  None,
  CannotOpen,   // the file could not be opened (the user was told why)
  NotADrawing,  // no drawing, symbol or container signature: nothing was said
  Damaged,      // damaged drawing or container (the user was told)
  OutOfMemory,  // the drawing did not fit in memory (the user was told)
};

struct ReadOutcome {
  ReadProblem problem = ReadProblem::None;
  // Why the read failed, without the path (UTF-8); empty unless it failed.
  std::string reason;
  // The file being read; kept after a failed read to name it.
  std::string path;
};

}  // namespace tarvo
