#pragma once
// The texts the draw properties show the user (UTF-8).

namespace tarvo::messages {

// ApplyByTitle: prefix + title + suffix.
inline constexpr char kSetNotFoundPrefix[] = "ドロープロパティ: ";
inline constexpr char kSetNotFoundSuffix[] = "\nは見つかりませんでした。設定は無視されます。";

inline constexpr char kDrawPropertyDialogTitle[] = "ドロープロパティ";
inline constexpr char kRegisterDialogTitle[] = "ドロープロパティの登録";

// Title + suffix.
inline constexpr char kOverwriteSuffix[] = " は登録済みです。上書きしますか？";
inline constexpr char kNoFreeSlot[] = "登録に空きがありません。不要なものを削除するか、同名で上書きして下さい。";
inline constexpr char kSelectItemFirst[] = "アイテムを選択してから、やり直してください！";
inline constexpr char kDeleteSuffix[] = " を削除しますか？";
inline constexpr char kSetDefaultSuffix[] = " を起動時に読み込みする様に変更ますか？";
inline constexpr char kAllCopyQuestion[] = "他の文字種全てに、同じ情報をコピーしますか？";

// The checks of the dialog's number fields: lowest + middle + highest + end.
inline constexpr char kNotANumber[] = "数値を入力してください。";
inline constexpr char kRangeMiddle[] = " から ";
inline constexpr char kRangeEnd[] = " までの数値を入力してください。";

}  // namespace tarvo::messages
