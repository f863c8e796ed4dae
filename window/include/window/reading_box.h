#pragma once

// The reading box: the window's output, which shows the whole reading, on as many
// lines as it needs.

#include <span>
#include <string_view>
#include <vector>

#include <QFont>
#include <QHash>
#include <QLineEdit>
#include <QRect>
#include <QStaticText>
#include <QStringList>

#include "window/line_breaks.h"

// A read-only line edit, so that screen readers get its whole text as they get a
// line edit's, meant to be disabled, so that it takes no focus and no input and leaves
// mouse and context-menu events to its parent. It draws its text itself: in the
// colour of ordinary text, not the faint disabled one, and broken into lines between
// the groups a reader keeps together when it is wider than the box, the box growing
// downward as far as its parent leaves room. A text that still does not fit ends in an
// ellipsis where it is cut, followed by its units (and the satang between them, where
// they fit). Its tooltip shows the whole text,
// broken into lines the same way.
class ReadingBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit ReadingBox(QWidget* parent);

  // Puts the box at `designed`, its place while its text fits on one line. A longer
  // text grows it downward, at most to `bottom_margin` pixels above the parent's
  // bottom edge, and never makes it shorter than designed. The parent calls it again
  // whenever it is resized.
  void place(const QRect& designed, int bottom_margin);

  // Shows `reading`, which is `words` run together: lines break only between the
  // groups of words a reader keeps together. With no words, `reading` is one text (a
  // message) and never broken. A text set any other way is shown as one text too.
  void setReading(const QString& reading, std::span<const std::u16string_view> words);

  // The text as drawn, line by line; when it is cut, the last line holds the ellipsis.
  [[nodiscard]] const QStringList& lines() const { return lines_; }

  // The tooltip: the whole text, broken into lines no wider than the box's.
  [[nodiscard]] QString toolTipText() const;

  // `reading`, which is `words` run together, in `font` on as many lines no wider than
  // `width` as it takes, joined by line feeds: broken as the box breaks its lines, and
  // where a group alone is wider than `width`, cut there with an ellipsis. With no
  // words, `reading` is one text.
  [[nodiscard]] static QString inLines(const QString& reading,
                                       std::span<const std::u16string_view> words,
                                       const QFont& font, int width);

  // Where the character at `offset` of the text is drawn in the box; null when it is
  // not shown, cut off. And the offset of the character drawn at `point`, the text's
  // length when none is.
  [[nodiscard]] QRect characterRect(qsizetype offset) const;
  [[nodiscard]] qsizetype offsetAt(const QPoint& point) const;

  // How tall the box grows for `lines` lines of text.
  [[nodiscard]] int heightFor(int lines) const;

  // How many lines `reading`, which is `words` run together, takes in the box.
  [[nodiscard]] int linesFor(const QString& reading, std::span<const std::u16string_view> words);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void relayout();
  // Breaks the box's text into at most `max_lines` lines as wide as its text area.
  [[nodiscard]] BrokenText breakText(int max_lines);
  // The width of `piece` of the box's text in its font, measured once for each text.
  [[nodiscard]] qreal widthOf(const QString& piece);
  // Where the lines stand across the box: a line edit's place for its text.
  [[nodiscard]] QRect textArea() const;
  [[nodiscard]] int firstLineHeight() const;
  // The top of line `index`.
  [[nodiscard]] int lineTop(qsizetype index) const;
  // How much of the text line `index` shows: all of it but a cut line's ellipsis and
  // what follows it.
  [[nodiscard]] qsizetype shownLength(qsizetype index) const;

  // A text in the pieces that a line may end between, and where its units start.
  struct Pieces {
    QStringList pieces;
    Tail units;
    QString tail;       // the text from the units on
    QString last_unit;  // the reading's last unit word
  };
  [[nodiscard]] static Pieces piecesOf(const QString& text,
                                       std::span<const std::u16string_view> words);
  [[nodiscard]] static QStringList linesOf(const BrokenText& broken, const Pieces& text,
                                           const QString& tail);
  // `text` on lines as the public inLines breaks them; a cut ends in `tail`, where it
  // is shown.
  [[nodiscard]] static QString inLines(const Pieces& text, const QString& tail, const QFont& font,
                                       int width);

  QRect designed_;
  int bottom_margin_ = 0;
  bool setting_reading_ = false;
  // Draws `piece` with its top left at `x`, `top`; returns where the next starts.
  qreal drawPiece(QPainter& painter, const QString& piece, qreal x, int top);

  Pieces text_;  // the box's text
  BrokenText broken_;
  QString tail_;  // what a cut line shows after its ellipsis
  QStringList lines_;
  // For the box's font, each piece measured and laid out once: the readings are made
  // of a few dozen groups, so a keystroke measures and shapes nothing new.
  QHash<QString, qreal> widths_;
  QHash<QString, QStaticText> glyphs_;
};
