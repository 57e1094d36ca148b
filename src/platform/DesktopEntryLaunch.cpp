#include "platform/DesktopEntryLaunch.h"

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

namespace tarvo {

EntryLaunch LaunchDesktopEntry(const std::string& entryPath, const std::string& path) {
  EntryLaunch launch;
  // Null too when the entry's program is not installed (not on PATH).
  GDesktopAppInfo* entry = g_desktop_app_info_new_from_filename(entryPath.c_str());
  if (entry == nullptr) {
    launch.error = "プログラムが見つからないか、エントリが正しくありません (" + entryPath + ")";
    return launch;
  }
  GAppInfo* application = G_APP_INFO(entry);
  if (const char* name = g_app_info_get_display_name(application)) launch.program = name;
  GFile* file = g_file_new_for_path(path.c_str());
  GList* files = g_list_append(nullptr, file);
  GError* error = nullptr;
  launch.started = g_app_info_launch(application, files, nullptr, &error) != FALSE;
  if (error != nullptr) {
    launch.error = error->message;
    g_error_free(error);
  }
  g_list_free(files);
  g_object_unref(file);
  g_object_unref(entry);
  return launch;
}

}  // namespace tarvo
