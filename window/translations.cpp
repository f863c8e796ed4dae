#include "window/translations.h"

#include <array>

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace {

// The translations built into the program: its own texts, and Qt's texts that the
// window shows, which Debian does not translate into every language the program has.
constexpr std::array<const char*, 2> translations{"baht-reader", "qt"};

}  // namespace

void install_translations(QCoreApplication& app) {
  for (const char* name : translations) {
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(), QString::fromLatin1(name), QStringLiteral("_"),
                         QStringLiteral(":/translations"))) {
      QCoreApplication::installTranslator(translator);
    } else {
      delete translator;
    }
  }
}
