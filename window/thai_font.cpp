#include "window/thai_font.h"

#include <array>
#include <cstdio>
#include <mutex>

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>

namespace {

// Families of fonts-thai-tlwg, most legible on screen first: Loma is its sans-serif
// for interfaces.
constexpr std::array<const char*, 5> preferred{"Loma", "Garuda", "Tlwg Typo", "Waree", "Umpush"};

// Without a Thai font Qt draws every Thai letter as a box, and says nothing: the
// user would see boxes without knowing why.
void warn_no_thai_font() {
  static std::once_flag warned;
  std::call_once(warned, [] {
    std::fputs(
        "baht-reader: no installed font has Thai letters, so the readings show as boxes; "
        "the package fonts-thai-tlwg provides them\n",
        stderr);
  });
}

}  // namespace

QFont thai_font() {
  QFont font = QApplication::font();
  const QStringList thai = QFontDatabase::families(QFontDatabase::Thai);
  if (thai.isEmpty()) {
    warn_no_thai_font();
    return font;
  }
  for (const char* family : preferred) {
    if (thai.contains(family)) {
      font.setFamily(family);
      return font;
    }
  }
  font.setFamily(thai.first());
  return font;
}
