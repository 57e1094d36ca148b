#pragma once
// The desktop's file associations in folders of a test's own: XDG_DATA_HOME
// and XDG_CONFIG_HOME point into a temporary folder (TMPDIR too), the shared
// MIME database there knows the drawing types, desktop entries are written
// there and made the default of a type with xdg-mime, as a user's desktop
// would keep them. Everything is put back when the object goes.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>
#include <vector>

namespace tarvo::testing {

inline constexpr char kDrawingType[] = "application/x-jwc-drawing";

class DesktopAssociations {
 public:
  DesktopAssociations();
  ~DesktopAssociations();
  DesktopAssociations(const DesktopAssociations&) = delete;
  DesktopAssociations& operator=(const DesktopAssociations&) = delete;

  // Empty when the folders are ready; otherwise why not (a tool missing or
  // failing), for the test to skip with.
  const QString& Problem() const { return problem_; }
  QString Root() const { return root_.path(); }
  QString TemporaryFolder() const { return root_.filePath("tmp"); }

  // Writes an executable shell script; its path.
  QString WriteScript(const QString& name, const QString& body);
  // Writes the desktop entry id (for example "editor.desktop") running exec on
  // the file ("%f" is added).
  bool WriteEntry(const QString& id, const QString& exec);
  // Makes id the default application of type; false when xdg-mime does not
  // report it so afterwards.
  bool MakeDefault(const QString& id, const QString& type = QString::fromLatin1(kDrawingType));

 private:
  void Set(const char* name, const QByteArray& value);

  QTemporaryDir root_;
  QString problem_;
  struct Saved {
    const char* name;
    bool wasSet;
    QByteArray value;
  };
  std::vector<Saved> saved_;
};

// Runs a tool; its output, or nothing when it did not run or failed.
std::optional<QString> RunTool(const QString& program, const QStringList& arguments);

}  // namespace tarvo::testing
