#pragma once
// The Japanese texts of Qt's own dialogs and buttons (file, colour, font,
// print and message boxes), so that they speak the language of the rest of
// the program whatever the user's locale.
class QCoreApplication;

namespace tarvo {

// Installs Qt's Japanese translations into the application, with the texts
// the catalogue lacks; false when they are not installed on this system (the
// dialogs then stay in English). Without a locale of the system's own, the
// default locale becomes Japanese.
bool InstallQtTranslations(QCoreApplication& application);

}  // namespace tarvo
