#pragma once
// Command identifiers of the application object and the main frame: the
// framework's standard ones (57600 and up) and the browser shell's own.

namespace tarvo::commands {

// Framework standard commands.
inline constexpr int kFileNew = 57600;
inline constexpr int kFileOpen = 57601;
inline constexpr int kFileClose = 57602;
inline constexpr int kFileSave = 57603;
inline constexpr int kFilePrintPreview = 57609;
inline constexpr int kRecentFileFirst = 57616;  // .. 57631, the 16 recent files
inline constexpr int kRecentFileCount = 16;
inline constexpr int kEditCopy = 57634;
inline constexpr int kEditCut = 57635;
inline constexpr int kEditPaste = 57637;
inline constexpr int kWindowCascade = 57650;
inline constexpr int kWindowTile = 57651;
inline constexpr int kAppAbout = 57664;
inline constexpr int kAppExit = 57665;
inline constexpr int kContextHelp = 57669;
inline constexpr int kViewStandardBar = 59392;  // also the standard tool bar's id
inline constexpr int kViewStatusBar = 59393;    // also the status bar's id
inline constexpr int kKanaPane = 59142;

// The browser shell's own.
inline constexpr int kRefresh = 32770;
inline constexpr int kDrawProperties = 32771;
inline constexpr int kExtensionFilterFirst = 32772;  // .. 32777
inline constexpr int kExtensionFilterLast = 32777;
inline constexpr int kSingleBrowse = 32778;  // 32779 .. 32783: multi browse 1x1 .. 5x5
inline constexpr int kMultiBrowseLast = 32783;
inline constexpr int kCloseAll = 32784;
inline constexpr int kPageWizard = 32787;
inline constexpr int kDeleteAllPages = 32789;
inline constexpr int kPreviousDocument = 32793;
inline constexpr int kNextDocument = 32794;
inline constexpr int kNextWindow = 32795;
inline constexpr int kSingleExpand = 32796;
inline constexpr int kToggleLayerBar = 32798;
inline constexpr int kToggleLayerGroupBar = 32799;
inline constexpr int kDrawPropertySetFirst = 32800;  // .. 32839, one per property set slot
inline constexpr int kDrawPropertySetCount = 40;
inline constexpr int kToggleWorkspaceBar = 32840;
inline constexpr int kContinuousPrint = 32900;
inline constexpr int kHomePage = 33017;
inline constexpr int kPrint = 33053;
inline constexpr int kToggleMultiWindowBar = 33052;
inline constexpr int kPrinterSetup = 33057;
inline constexpr int kAddFavouriteFolder = 33080;
inline constexpr int kOrganiseFavouriteFolders = 33081;
inline constexpr int kAddFavouritePages = 33120;
inline constexpr int kOrganiseFavouritePages = 33121;
inline constexpr int kEditMode = 33202;

// Control bar ids.
inline constexpr int kMultiWindowBarId = 131;
inline constexpr int kLayerGroupBarId = 138;
inline constexpr int kLayerBarId = 139;
inline constexpr int kWorkspaceBarId = 105;

}  // namespace tarvo::commands
