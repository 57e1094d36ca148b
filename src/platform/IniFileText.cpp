#include "platform/IniFileText.h"

#include <QFile>

namespace tarvo {
namespace {

// Undoes QSettings' escaping of section and key names: "%XX" is a Latin-1
// character, "%UXXXX" a UTF-16 unit; everything else stands for itself.
QString UnescapedName(QByteArrayView raw) {
  QString name;
  const qsizetype n = raw.size();
  for (qsizetype i = 0; i < n; ++i) {
    bool ok = false;
    if (raw[i] == '%' && i + 5 < n && raw[i + 1] == 'U') {
      const ushort unit = raw.sliced(i + 2, 4).toByteArray().toUShort(&ok, 16);
      if (ok) {
        name += QChar(unit);
        i += 5;
        continue;
      }
    }
    if (raw[i] == '%' && i + 2 < n) {
      const ushort byte = raw.sliced(i + 1, 2).toByteArray().toUShort(&ok, 16);
      if (ok) {
        name += QChar(byte);
        i += 2;
        continue;
      }
    }
    name += QChar::fromLatin1(raw[i]);
  }
  return name;
}

}  // namespace

std::optional<QString> IniFileText(const QString& path, const QString& key) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  std::optional<QString> found;
  QString group;
  while (!file.atEnd()) {
    const QByteArray line = file.readLine().trimmed();
    if (line.startsWith('[') && line.endsWith(']')) {
      group = UnescapedName(QByteArrayView(line).sliced(1, line.size() - 2));
      if (group == QLatin1String("General")) group.clear();
      if (group.startsWith('%')) group.remove(0, 1);  // "[%General]" is a group named General
      continue;
    }
    const qsizetype equals = line.indexOf('=');
    if (equals <= 0 || line.startsWith(';')) continue;
    QString name = UnescapedName(QByteArrayView(line).first(equals).trimmed()).replace('\\', '/');
    if (!group.isEmpty()) name = group + '/' + name;
    if (name == key) found = QString::fromUtf8(line.sliced(equals + 1).trimmed());
  }
  return found;
}

}  // namespace tarvo
