#include "platform/QSettingsStore.h"

#include "platform/IniFileText.h"

namespace tarvo {
namespace {

QString GroupOf(const std::string& section) { return QString::fromStdString(section).replace('\\', '/'); }

QString KeyOf(const std::string& section, const std::string& name) {
  return GroupOf(section) + '/' + QString::fromStdString(name);
}

}  // namespace

QSettingsStore::QSettingsStore()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, "Quorvik TARVO", "TARVO")) {}

QSettingsStore::QSettingsStore(const QString& iniPath)
    : settings_(std::make_unique<QSettings>(iniPath, QSettings::IniFormat)) {}

std::optional<std::string> QSettingsStore::ReadString(const std::string& section, const std::string& name) const {
  const QString key = KeyOf(section, name);
  const QVariant value = settings_->value(key);
  if (!value.isValid()) return std::nullopt;
  if (value.typeId() == QMetaType::QStringList) {
    // Only a hand-edited file holds a list (the store writes texts, quoted where needed).
    if (const auto text = IniFileText(settings_->fileName(), key)) return text->toStdString();
    return value.toStringList().join(QLatin1String(", ")).toStdString();
  }
  return value.toString().toStdString();
}

void QSettingsStore::WriteString(const std::string& section, const std::string& name, const std::string& value) {
  settings_->setValue(KeyOf(section, name), QString::fromStdString(value));
}

void QSettingsStore::RemoveValue(const std::string& section, const std::string& name) {
  settings_->remove(KeyOf(section, name));
}

void QSettingsStore::RemoveSection(const std::string& section) { settings_->remove(GroupOf(section)); }

bool QSettingsStore::HasSection(const std::string& section) const {
  settings_->beginGroup(GroupOf(section));
  const bool present = !settings_->allKeys().isEmpty();
  settings_->endGroup();
  return present;
}

bool QSettingsStore::Flush() {
  settings_->sync();
  return settings_->status() == QSettings::NoError;
}

}  // namespace tarvo
