#include "window/thai_font.h"

#include <array>

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>

namespace {

// Families of fonts-thai-tlwg, most legible on screen first: Loma is its sans-serif
// for interfaces.
constexpr std::array<const char*, 5> preferred{"Loma", "Garuda", "Tlwg Typo", "Waree", "Umpush"};

}  // namespace

QFont thai_font() {
  QFont font = QApplication::font();
  const QStringList thai = QFontDatabase::families(QFontDatabase::Thai);
  for (const char* family : preferred) {
    if (thai.contains(family)) {
      font.setFamily(family);
      return font;
    }
  }
  if (!thai.isEmpty()) font.setFamily(thai.first());
  return font;
}
