#pragma once
// The settings store over QSettings in INI form, under the organisation
// "Quorvik TARVO" and the application "TARVO". A backslash in a section name
// nests groups ("ControlBars\State").
#include <QSettings>
#include <memory>

#include "core/platform/SettingsStore.h"

namespace tarvo {

class QSettingsStore final : public SettingsStore {
 public:
  // The user's settings file of the application.
  QSettingsStore();
  // A given INI file (tests, or a portable start).
  explicit QSettingsStore(const QString& iniPath);

  std::optional<std::string> ReadString(const std::string& section, const std::string& name) const override;
  void WriteString(const std::string& section, const std::string& name, const std::string& value) override;
  void RemoveValue(const std::string& section, const std::string& name) override;
  void RemoveSection(const std::string& section) override;
  bool HasSection(const std::string& section) const override;
  bool Flush() override;

  QString FileName() const { return settings_->fileName(); }

 private:
  std::unique_ptr<QSettings> settings_;
};

}  // namespace tarvo
