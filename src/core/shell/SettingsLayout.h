#pragma once
// Where the application's settings live: sections and value names of the
// settings store, one place for every subsystem.

namespace tarvo::settings {

inline constexpr char kOrganisation[] = "Quorvik TARVO";
inline constexpr char kApplication[] = "TARVO";

inline constexpr char kSetupSection[] = "Setup";
inline constexpr char kProgramPath[] = "Path";

inline constexpr char kSettingsSection[] = "Settings";
inline constexpr char kWindowPos[] = "WindowPos";
inline constexpr char kPreviewPages[] = "PreviewPages";
inline constexpr char kHomePage[] = "HomePage";

inline constexpr char kBarStateSection[] = "ControlBars\\State";
inline constexpr char kBarStateValue[] = "MainWindowState";

inline constexpr char kExtensionFilterSection[] = "ExFindBarStatus";
inline constexpr char kExtensionFilter[] = "ExFindFlag";

// The file list's view mode (0 rows, 1 thumbnails) and thumbnail size in pixels.
inline constexpr char kFileListSection[] = "FileList";
inline constexpr char kFileListViewMode[] = "ViewMode";
inline constexpr char kThumbnailPixels[] = "ThumbnailSize";

inline constexpr char kFavouriteFolderSection[] = "BestFolder";
inline constexpr char kPropertySetSectionPrefix[] = "DlgLinClrData";  // followed by the slot 0-39
inline constexpr char kPropertySetTitle[] = "Title";
inline constexpr char kPropertySetDefaultSelection[] = "DefaultSelection";

inline constexpr char kRecentFileSection[] = "Recent File List";
inline constexpr char kRecentFilePrefix[] = "File";  // followed by 1-16

// How long the objects of a program that left the session bus are kept for
// the next call of the same script, in seconds.
inline constexpr char kAutomationSection[] = "Automation";
inline constexpr char kReleaseSeconds[] = "ReleaseSeconds";
inline constexpr char kPdfFolder[] = "PdfFolder";
// The most drawing windows other programs may have open at once.
inline constexpr char kMostWindows[] = "MostWindows";

}  // namespace tarvo::settings
