#include "core/views/ExternalEdit.h"

#include <vector>

namespace tarvo {

using namespace handofftexts;

std::string SavedForEditingQuestion(const std::string& path) {
  return "表示中の図面を " + path +
         " で保存しました。\n\n図面を編集後、上書保存して下さい。\n\n  [OK] をｸﾘｯｸすると "
         "このファイルを開きます。\n[ｷｬﾝｾﾙ]をｸﾘｯｸすると ﾌｧｲﾙを残したまま戻ります。";
}

ExternalEditResult StartExternalEdit(CJwDoc& document, ShellServices& shell, Prompts& prompts) {
  ExternalEditResult result;
  if (!document.IsLoaded()) {
    prompts.Show(kNoDrawing, PromptButtons::Ok, PromptIcon::Warning);
    return result;
  }
  if (prompts.Show(kAskEdit, PromptButtons::YesNo, PromptIcon::Question) != PromptAnswer::Yes) {
    result.outcome = ExternalEditOutcome::Declined;
    return result;
  }
  // The header as held (a container's own header left out) and the entity
  // area: a plain JWC file with the current layer states.
  const std::vector<std::uint8_t> bytes = document.Drawing().PlainJwcBytes();
  const CreatedFile created = shell.CreateTemporaryFile(kHandOffPrefix, kHandOffSuffix, bytes);
  if (!created.result.Written()) {
    prompts.Show(kCannotCreate, PromptButtons::Ok, PromptIcon::Information);
    result.outcome = ExternalEditOutcome::NotWritten;
    return result;
  }
  const std::string& path = created.path;
  result.handOffPath = path;
  if (prompts.Show(SavedForEditingQuestion(path), PromptButtons::OkCancel, PromptIcon::Question) != PromptAnswer::Ok) {
    result.outcome = ExternalEditOutcome::KeptBeforeOpen;
    return result;
  }
  if (const AssociatedOpen open = shell.OpenWithAssociatedProgram(path);
      open.outcome != AssociatedOpen::Outcome::Started) {
    prompts.Show(CannotStartMessage(open), PromptButtons::Ok, PromptIcon::Information);
    result.outcome = ExternalEditOutcome::NotOpened;
    return result;
  }
  // The question waits while the user edits; nothing compares the file.
  if (prompts.Show(kAskApplyEdits, PromptButtons::OkCancel, PromptIcon::Question) != PromptAnswer::Ok) {
    result.outcome = ExternalEditOutcome::EditsIgnored;
    return result;
  }

  // Read back into the same document; the bars show the edited layer states.
  if (document.LoadFile(path)) {
    shell.DeleteFile(path);
    result.outcome = ExternalEditOutcome::Reloaded;
  } else {
    // The document has said what went wrong (or nothing, for a file that is
    // no drawing at all); the only copy of the edits is never removed.
    if (document.LastRead().problem != ReadProblem::CannotOpen) {
      prompts.Show(kEditsKept + path, PromptButtons::Ok, PromptIcon::Warning);
    }
    result.outcome = ExternalEditOutcome::ReloadFailed;
  }
  // The embedding program takes the edited drawing.
  document.Shell().SetModified(true);
  document.RefreshViews();
  return result;
}

std::string CannotStartMessage(const AssociatedOpen& open) {
  const std::string& detail = open.outcome == AssociatedOpen::Outcome::NoOther ? kNoEditorAssociated : open.problem;
  return detail.empty() ? std::string(kCannotOpenWithProgram) : std::string(kCannotOpenWithProgram) + "\n\n" + detail;
}

}  // namespace tarvo
