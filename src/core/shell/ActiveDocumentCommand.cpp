#include "core/shell/ActiveDocumentCommand.h"

#include "core/model/CommandIds.h"

namespace tarvo {

using namespace commands;

ActiveDocumentCommand ActiveDocumentCommandOf(int id) {
  switch (id) {
    case kEditCopy:
      return ActiveDocumentCommand::Copy;
    case kPrint:
    case kReleaseCommandBar:
    case kFilePrint:
    case kFilePrintDirect:
    case kFilePrintPreview:
      return ActiveDocumentCommand::ViewPrint;
    case kZoomIn:
    case kZoomOut:
    case kZoomWholePaper:
      return ActiveDocumentCommand::Zoom;
    case kDrawProperties:
      return ActiveDocumentCommand::DrawProperties;
    default:
      break;
  }
  if (id >= kDrawPropertySetFirst && id < kDrawPropertySetFirst + kDrawPropertySetCount)
    return ActiveDocumentCommand::PropertySet;
  return ActiveDocumentCommand::None;
}

}  // namespace tarvo
