#pragma once
// The errors a member answers with instead of a result, by their D-Bus error
// names, and the checks of the arguments callers pass: what reaches a file
// name or the printer settings is checked here, before anything is done.
#include <optional>
#include <string>

namespace tarvo {

struct AutomationError {
  std::string name;     // a D-Bus error name
  std::string message;  // for the person who wrote the calling program
  friend bool operator==(const AutomationError&, const AutomationError&) = default;
};

namespace automation {

inline constexpr char kInvalidArgs[] = "org.freedesktop.DBus.Error.InvalidArgs";
inline constexpr char kUnknownObject[] = "org.freedesktop.DBus.Error.UnknownObject";
inline constexpr char kNoActiveWindow[] = "com.quorvik.Tarvo.Error.NoActiveWindow";
inline constexpr char kPrintFailed[] = "com.quorvik.Tarvo.Error.PrintFailed";
inline constexpr char kPrintCancelled[] = "com.quorvik.Tarvo.Error.PrintCancelled";
inline constexpr char kNoPrinter[] = "com.quorvik.Tarvo.Error.NoPrinter";
inline constexpr char kNoMemory[] = "org.freedesktop.DBus.Error.NoMemory";
inline constexpr char kTooManyWindows[] = "com.quorvik.Tarvo.Error.TooManyWindows";
inline constexpr char kLimitsExceeded[] = "org.freedesktop.DBus.Error.LimitsExceeded";

}  // namespace automation

// What the file system says of a path a caller gave.
enum class PathKind { Missing, RegularFile, Folder, Other };

// ViewFile opens the path as a file the user chose: it must be an absolute
// path (the caller's working folder is not the application's), and not of a
// folder or device. A path of no file goes on to the open, whose message
// tells the user, and whose result is the null object.
std::optional<AutomationError> CheckViewFilePath(const std::string& path, PathKind kind);

// The printer object's fields: a paper of the printer papers list,
// 1 portrait or 2 landscape, a quality code or a resolution.
std::optional<AutomationError> CheckPaperSize(int code);
std::optional<AutomationError> CheckOrientation(int code);
std::optional<AutomationError> CheckQuality(int quality);

AutomationError UnknownObjectError(const std::string& path);
AutomationError NoActiveWindowError();
AutomationError NothingToPrintError();
AutomationError PrintFailedError();
AutomationError PrintCancelledError();
AutomationError NoPrinterError();
AutomationError OutOfMemoryError();

}  // namespace tarvo
