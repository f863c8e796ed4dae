#pragma once

// The interface's sentences on lines: the notices and tooltips, in Thai as in English.
// Thai is written without spaces between its words, so a line may end between any two
// words (libthai's dictionary finds them), but never inside a phrase a Thai reader
// keeps whole (window/translations/thai_phrases.txt lists them), and never inside a
// word, as a line breaker that knows no Thai words does.

#include <QFont>
#include <QString>
#include <QStringList>

// `sentence` in the pieces a line may end between, in order: each ends after a blank,
// or between two Thai words that no phrase of the list joins. Quotes, colons and
// other marks stay with the word beside them.
[[nodiscard]] QStringList sentence_pieces(const QString& sentence);

// `sentence` on as many lines no wider than `width` in `font` as it takes, joined by
// line feeds, each holding as many pieces as fit; a piece wider than `width` has a
// line of its own. Line feeds in `sentence` stay.
[[nodiscard]] QString sentence_in_lines(const QString& sentence, const QFont& font, int width);
