#pragma once
// Handing a drawing to the programs the desktop associates with drawing
// files: the edit hand-off of an embedded drawing (a plain JWC copy in the
// temporary folder, opened in the CAD editor and read back when the user says
// the edit is saved), and the message for a program that does not start.
#include <string>

#include "core/document/CJwDoc.h"
#include "core/platform/Prompts.h"
#include "core/platform/ShellServices.h"

namespace tarvo {

namespace handofftexts {
inline constexpr char kNoDrawing[] = "図面ファイルが選択されていません。";
inline constexpr char kAskEdit[] = "図面を編集しますか？";
inline constexpr char kCannotCreate[] = "テンポラリファイルの作成に失敗しました";
inline constexpr char kCannotOpenWithProgram[] = "ファイルを開くことが出来ませんでした";
// The hand-off needs an editor: the desktop associates only this program, or none.
inline constexpr char kNoEditorAssociated[] = "図面を編集するプログラムが関連付けられていません";
inline constexpr char kAskApplyEdits[] =
    "  [OK] をｸﾘｯｸすると 編集結果が反映されます\n[ｷｬﾝｾﾙ]をｸﾘｯｸすると 編集結果は無視します";
// The edited file could not be read back: it stays where the user can find it.
inline constexpr char kEditsKept[] = "編集結果を読み込めませんでした。ファイルは次の場所に残してあります。\n";
inline constexpr char kHandOffPrefix[] = "~ex";
inline constexpr char kHandOffSuffix[] = ".jwc";
}  // namespace handofftexts

// "表示中の図面を <path> で保存しました。..." asked before the file is opened.
std::string SavedForEditingQuestion(const std::string& path);

enum class ExternalEditOutcome {
  NoDrawing,       // nothing loaded: the user was told
  Declined,        // No at the first question
  NotWritten,      // the hand-off file could not be made
  KeptBeforeOpen,  // Cancel before opening: the file stays
  NotOpened,       // the associated program could not be started: the file stays
  EditsIgnored,    // Cancel at the last question: the document is unaltered, the file stays
  Reloaded,        // the edited file was read back and removed
  ReloadFailed,    // the document is empty; the file stays unless it was gone
};

struct ExternalEditResult {
  ExternalEditOutcome outcome = ExternalEditOutcome::NoDrawing;
  std::string handOffPath;  // empty until the file was made
};

// The hand-off of the document's drawing, asking the user at each step.
ExternalEditResult StartExternalEdit(CJwDoc& document, ShellServices& shell, Prompts& prompts);

// "ファイルを開くことが出来ませんでした", then which program and why (for a
// program that did not start) or that there is no editor (for none).
std::string CannotStartMessage(const AssociatedOpen& open);

}  // namespace tarvo
