#pragma once
// The command identifiers of the application, one name each: the framework's
// standard ones (57600 and up) and the application's own (32768 and up),
// shared by menus, tool bars, accelerators and the handlers.

namespace tarvo::commands {

// Framework standard commands.
inline constexpr int kFileNew = 57600;
inline constexpr int kFileOpen = 57601;
inline constexpr int kFileClose = 57602;
inline constexpr int kFileSave = 57603;
inline constexpr int kFilePrint = 57607;        // the print dialog, then the job
inline constexpr int kFilePrintDirect = 57608;  // the job without the dialog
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

// Status bar panes.
inline constexpr int kKanaPane = 59142;
inline constexpr int kScalePane = 59143;
inline constexpr int kOutputZoomPane = 59144;
// The lock keys' panes, named by the framework's indicator ids.
inline constexpr int kCapsLockPane = 59137;
inline constexpr int kNumLockPane = 59138;
inline constexpr int kScrollLockPane = 59139;

// Esc in a drawing view, and Esc while the drawing is edited in place.
inline constexpr int kEscape = 32768;
inline constexpr int kEscapeInPlace = 32769;

// The browser shell's own.
inline constexpr int kRefresh = 32770;
inline constexpr int kDrawProperties = 32771;  // the draw property dialog (also tool button 32771)
// The extension filter's commands: every file, then one extension each.
inline constexpr int kShowAllFiles = 32772;
inline constexpr int kShowJwcFiles = 32773;
inline constexpr int kShowJwkFiles = 32774;
inline constexpr int kShowDxfFiles = 32775;
inline constexpr int kShowBakFiles = 32776;
inline constexpr int kShowTvoFiles = 32777;
inline constexpr int kExtensionFilterFirst = kShowAllFiles;
inline constexpr int kExtensionFilterLast = kShowTvoFiles;
// The browse modes: one drawing at a time, then grids of 1x1 .. 5x5 windows.
inline constexpr int kSingleBrowse = 32778;
inline constexpr int kMultiBrowse1x1 = 32779;
inline constexpr int kMultiBrowse2x2 = 32780;
inline constexpr int kMultiBrowse3x3 = 32781;
inline constexpr int kMultiBrowse4x4 = 32782;
inline constexpr int kMultiBrowse5x5 = 32783;
inline constexpr int kMultiBrowseLast = kMultiBrowse5x5;
inline constexpr int kCloseAll = 32784;
inline constexpr int kPageWizard = 32787;
inline constexpr int kDeleteAllPages = 32789;
inline constexpr int kDeleteSelectedPages = 32790;
inline constexpr int kRenamePage = 32791;
inline constexpr int kPreviousDocument = 32793;
inline constexpr int kNextDocument = 32794;
inline constexpr int kNextWindow = 32795;
inline constexpr int kSingleExpand = 32796;
inline constexpr int kCopyPages = 32797;
inline constexpr int kToggleLayerBar = 32798;
inline constexpr int kToggleLayerGroupBar = 32799;
inline constexpr int kDrawPropertySetFirst = 32800;  // .. 32839, one per property set slot
inline constexpr int kDrawPropertySetLast = 32839;
inline constexpr int kDrawPropertySetCount = 40;
inline constexpr int kToggleWorkspaceBar = 32840;
inline constexpr int kContinuousPrint = 32900;

// The zoom popup of an embedded view: the current factor, then 20 % .. 170 %.
inline constexpr int kZoomCurrent = 33000;
inline constexpr int kZoomFirst = 33001;
inline constexpr int kZoomLast = 33016;

inline constexpr int kHomePage = 33017;

// The layer bars' buttons.
inline constexpr int kLayerGroupFirst = 33018;  // group 0 .. 33033 group F
inline constexpr int kLayerGroupLast = 33033;
inline constexpr int kAllLayerGroups = 33034;
inline constexpr int kLayerFirst = 33035;  // layer 0 .. 33050 layer F
inline constexpr int kLayerLast = 33050;
inline constexpr int kAllLayers = 33051;

inline constexpr int kToggleMultiWindowBar = 33052;
inline constexpr int kPrint = 33053;  // opens the print command bar
// Sent by the view to its print command bar whenever it hides its crosshair,
// and right after creating it.
inline constexpr int kPrintBarStopDrawing = 33054;
inline constexpr int kPrintBarInitialise = 33055;
// Sent to the main window before a drawing is replaced: the active view
// closes its print command bar.
inline constexpr int kReleaseCommandBar = 33056;
inline constexpr int kPrinterSetup = 33057;
inline constexpr int kFavouriteFolderFirst = 33059;  // .. 33078, favourite folder slot 0 .. 19
inline constexpr int kFavouriteFolderLast = 33078;
inline constexpr int kAddFavouriteFolder = 33080;
inline constexpr int kOrganiseFavouriteFolders = 33081;
inline constexpr int kFavouritePageSetFirst = 33100;  // .. 33119, the first 20 favourite page sets
inline constexpr int kFavouritePageSetCount = 20;
inline constexpr int kAddFavouritePages = 33120;
inline constexpr int kOrganiseFavouritePages = 33121;

// The browse context menu of a drawing view (menu resource 172).
inline constexpr int kBrowseContextMenu = 172;
inline constexpr int kOpenInEditMode = 33200;
inline constexpr int kOpenWithAssociated = 33201;
inline constexpr int kEditMode = 33202;
inline constexpr int kOpenPageInEditMode = 33205;

// The viewer's own: the main window over the whole screen, and the zooms of
// the View menu (the keys and the wheel do them in the view).
inline constexpr int kFullScreen = 33300;
inline constexpr int kZoomIn = 33301;
inline constexpr int kZoomOut = 33302;
inline constexpr int kZoomWholePaper = 33303;
// The manual page (mouse and keys included) in a window of its own.
inline constexpr int kManual = 33304;
// The file list's two views: one row per file, or a thumbnail of each.
inline constexpr int kDetailsView = 33320;
inline constexpr int kThumbnailView = 33321;
// Removes the user's installation (shown only in an installed program's Help menu).
inline constexpr int kUninstall = 33310;

// Control bar ids.
inline constexpr int kWorkspaceBarId = 105;
inline constexpr int kMultiWindowBarId = 131;
inline constexpr int kLayerGroupBarId = 138;
inline constexpr int kLayerBarId = 139;

// Menu resources.
inline constexpr int kPageListContextMenu = 155;

}  // namespace tarvo::commands
