#include "gui/shell/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "gui/shell/QtTextSupplement.h"

namespace tarvo {

bool InstallQtTranslations(QCoreApplication& application) {
  // A system without a language of its own (the C locale) formats what Qt
  // shows from the default locale in the program's language too.
  if (QLocale::system().language() == QLocale::C) QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
  auto* translator = new QTranslator(&application);
  if (!translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  // The texts the catalogue lacks; asked first, as it is installed last.
  return QCoreApplication::installTranslator(translator) &&
         QCoreApplication::installTranslator(new QtTextSupplement(&application));
}

}  // namespace tarvo
