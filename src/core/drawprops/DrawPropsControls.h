#pragma once
// The control identifiers of the draw property dialog.

namespace tarvo::drawprops_controls {

inline constexpr int kSetBox = 1066;
inline constexpr int kDeleteButton = 1068;
inline constexpr int kRegisterButton = 1067;
inline constexpr int kSetDefaultButton = 1086;
inline constexpr int kPenWidthFirst = 1006;  // Pen.1 .. 1011 Pen.6
inline constexpr int kPenWidthLast = 1011;
inline constexpr int kPen7Width = 1012;               // disabled
inline constexpr int kDisplayOnlySwatchFirst = 1300;  // pens 1..7: 1300..1306
inline constexpr int kScreenSwatchFirst = 600;        // 600..606
inline constexpr int kPrintSwatchFirst = 700;         // 700..706
inline constexpr int kHozyo7Check = 1065;
inline constexpr int kCopyScreenToPrint = 1049;
inline constexpr int kCopyPrintToScreen = 1050;
inline constexpr int kBackgroundSwatch = 1060;
inline constexpr int kPenZoom = 1019;
inline constexpr int kTextKindTabs = 1111;
inline constexpr int kFontNameField = 1112;
inline constexpr int kFontButton = 1110;
inline constexpr int kSizeField = 1114;
inline constexpr int kAllCopy = 1113;
inline constexpr int kStrFutosaAll = 1013;
inline constexpr int kStrZoomAll = 1014;
inline constexpr int kPrintRectBox = 1001;
inline constexpr int kOutZoom = 1000;
inline constexpr int kTenWidth = 1043;
inline constexpr int kLptBlackCheck = 1004;
inline constexpr int kViewWidthCheck = 1063;
// The registration dialog's title box.
inline constexpr int kRegisterTitleBox = 1073;

}  // namespace tarvo::drawprops_controls
