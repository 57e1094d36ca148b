#include "core/browser/ClosingDocuments.h"

#include "core/browser/BrowserPaths.h"
#include "core/document/DocumentMessages.h"
#include "core/shell/ShellTexts.h"
#include "core/views/EmbeddedWriteBack.h"

namespace tarvo {

bool SaveChangesBeforeClosingAll(const std::vector<CJwDoc*>& documents, Prompts& prompts) {
  for (CJwDoc* document : documents) {
    // Only a container can take its changed display state back.
    if (!document->Shell().IsModified() || !document->Drawing().IsContainer() || !document->IsLoaded()) continue;
    const std::string& path = document->Shell().PathName();
    const std::string name = DisplayTextOf(FileNameOf(path));
    switch (prompts.Show(name + shelltexts::kAskSaveChanges, PromptButtons::SaveDiscardCancel, PromptIcon::Warning)) {
      case PromptAnswer::Save:
        if (const WriteResult result = SaveContainerAsking(*document, prompts); !result.Written()) {
          prompts.Show(shelltexts::kCannotSave + DisplayTextOf(path) + "\n" +
                           messages::FileProblemText(result.problem, result.detail),
                       PromptButtons::Ok, PromptIcon::Error);
          return false;
        }
        break;
      case PromptAnswer::Discard:
        break;
      default:
        return false;
    }
  }
  return true;
}

}  // namespace tarvo
