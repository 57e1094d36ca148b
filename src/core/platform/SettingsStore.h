#pragma once
// The application's settings as sections of named string values, the layout
// of the registry key the settings live under. The desktop keeps them in an
// INI file through QSettings; tests use an in-memory store.
#include <optional>
#include <string>
#include <vector>

namespace tarvo {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // Section names may contain a backslash ("ControlBars\State"); value names
  // and values are UTF-8 text. Nothing when the value does not exist.
  virtual std::optional<std::string> ReadString(const std::string& section, const std::string& name) const = 0;
  virtual void WriteString(const std::string& section, const std::string& name, const std::string& value) = 0;
  virtual void RemoveValue(const std::string& section, const std::string& name) = 0;
  // Removes a whole section with its values.
  virtual void RemoveSection(const std::string& section) = 0;
  virtual bool HasSection(const std::string& section) const = 0;
  // Writes pending changes out; false when the store could not be written.
  virtual bool Flush() = 0;

  // The profile functions' integer form: decimal text, default when missing
  // or not a number.
  int ReadInt(const std::string& section, const std::string& name, int defaultValue) const;
  void WriteInt(const std::string& section, const std::string& name, int value);
};

}  // namespace tarvo
