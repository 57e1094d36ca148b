#include "core/pages/SetNameMessages.h"

#include "core/pages/PageTexts.h"

namespace tarvo {

const char* SetNameMessage(FileNameProblem problem) {
  switch (problem) {
    case FileNameProblem::Separator:
      return pagetexts::kNameHasSeparator;
    case FileNameProblem::ControlCharacter:
      return pagetexts::kNameHasControl;
    case FileNameProblem::DotName:
      return pagetexts::kNameIsDots;
    case FileNameProblem::NoFileName:
      return pagetexts::kNameHasNoFileName;
    case FileNameProblem::None:
      break;
  }
  return "";
}

}  // namespace tarvo
