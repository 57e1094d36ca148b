#pragma once
// The text of one value as it stands in an INI file that QSettings reads.
// QSettings turns a value with an unquoted comma into a list and drops the
// blanks around each comma, so a value a user typed by hand ("Plan, Big")
// cannot be given back through it; this reads the line itself.
#include <QString>
#include <optional>

namespace tarvo {

// The text after "=" of the value at key ("Group/Sub/Name", as QSettings names
// keys) in the INI file at path, without the blanks around it; nothing when
// the file or the value is not there.
std::optional<QString> IniFileText(const QString& path, const QString& key);

}  // namespace tarvo
