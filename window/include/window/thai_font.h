#pragma once

// The font the window writes in: one that renders Thai, combining marks included.

#include <QFont>

// The application's font in the first installed family of the ones preferred for
// Thai on screen, else in any installed family that supports Thai, else unchanged
// (Qt then falls back glyph by glyph). Keeps the application font's size. When no
// installed family supports Thai, the first call says so on standard error, naming
// the package that provides one.
[[nodiscard]] QFont thai_font();
