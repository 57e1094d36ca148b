#pragma once
// The names by which other programs reach the application on the session bus:
// the well-known bus name (the application id), the object paths and the
// interfaces of the four kinds of object, and the path that stands for no
// object.
#include "core/install/DesktopIdentity.h"

namespace tarvo::automation {

inline constexpr const char* kBusName = desktop::kApplicationId;

// Every object lies below the root; the root and the kinds' folders hold no
// interface of their own.
inline constexpr char kRootPath[] = "/com/quorvik/Tarvo";
inline constexpr char kApplicationPath[] = "/com/quorvik/Tarvo/Application";
// The made objects are these followed by "/" and their number.
inline constexpr char kBrowserPathPrefix[] = "/com/quorvik/Tarvo/Browser";
inline constexpr char kDocumentPathPrefix[] = "/com/quorvik/Tarvo/Document";
inline constexpr char kPrintDevicePathPrefix[] = "/com/quorvik/Tarvo/PrintDevice";
// What a member returns when no object results.
inline constexpr char kNullObjectPath[] = "/";

inline constexpr char kApplicationInterface[] = "com.quorvik.Tarvo.Application";
inline constexpr char kBrowserInterface[] = "com.quorvik.Tarvo.Browser";
inline constexpr char kDocumentInterface[] = "com.quorvik.Tarvo.Document";
inline constexpr char kPrintDeviceInterface[] = "com.quorvik.Tarvo.PrintDevice";

inline constexpr char kIntrospectableInterface[] = "org.freedesktop.DBus.Introspectable";
inline constexpr char kPropertiesInterface[] = "org.freedesktop.DBus.Properties";

// The file-new name of the drawing document type.
inline constexpr char kDrawingTypeName[] = "JWC";

}  // namespace tarvo::automation
