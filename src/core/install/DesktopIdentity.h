#pragma once
// The names under which the desktop knows TARVO: one application id names the
// desktop entry, the icon, the file type package, the thumbnailer and the
// AppStream component.

namespace tarvo::desktop {

inline constexpr char kApplicationId[] = "com.quorvik.Tarvo";
inline constexpr char kDesktopEntryFile[] = "com.quorvik.Tarvo.desktop";
inline constexpr char kMimePackageFile[] = "com.quorvik.Tarvo.xml";
inline constexpr char kThumbnailerFile[] = "com.quorvik.Tarvo.thumbnailer";
// The session bus starts the program for a caller of the application id.
inline constexpr char kDbusServiceFile[] = "com.quorvik.Tarvo.service";

// The programs, by their names in a bin folder or an installation folder.
inline constexpr char kProgramName[] = "tarvo";
inline constexpr char kCliName[] = "tarvo-cli";

// The square sizes in which the icons go into the hicolor theme.
inline constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

}  // namespace tarvo::desktop
