#include "core/document/ReadOnlyReplacement.h"

namespace tarvo {

WriteResult WriteAskingToReplaceReadOnly(Prompts& prompts, const std::string& question,
                                         const std::function<WriteResult(const WriteRequest&)>& write) {
  WriteRequest request;
  const WriteResult result = write(request);
  if (result.problem != FileProblem::ReadOnly ||
      prompts.Show(question, PromptButtons::YesNo, PromptIcon::Question) != PromptAnswer::Yes) {
    return result;
  }
  request.replaceReadOnly = true;
  return write(request);
}

}  // namespace tarvo
