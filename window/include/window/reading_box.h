#pragma once

// The reading box: the window's output, which shows the whole reading, on as many
// lines as it needs.

#include <span>
#include <string_view>
#include <vector>

#include <QLineEdit>
#include <QRect>
#include <QStringList>

// A line edit, so that screen readers get its whole text as they get a line edit's,
// meant to be disabled, so that it takes no focus and no input and leaves mouse and
// context-menu events to its parent. It draws its text itself: in the colour of
// ordinary text, not the faint disabled one, and broken into lines between words when
// it is wider than the box, the box growing downward as far as its parent leaves room.
// A text that still does not fit ends in an ellipsis where it is cut. The tooltip
// always holds the whole text.
class ReadingBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit ReadingBox(QWidget* parent);

  // Puts the box at `designed`, its place while its text fits on one line. A longer
  // text grows it downward, at most to `bottom_margin` pixels above the parent's
  // bottom edge, and never makes it shorter than designed.
  void place(const QRect& designed, int bottom_margin);

  // Shows `reading`, which is `words` run together: lines break only where a word
  // ends. With no words, `reading` is one text (a message) and never broken. A text
  // set any other way is shown as one text too.
  void setReading(const QString& reading, std::span<const std::u16string_view> words);

  // The text as drawn, line by line; when it is cut, the last line ends in the ellipsis.
  [[nodiscard]] const QStringList& lines() const { return lines_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void relayout();
  // Where the lines stand across the box: a line edit's place for its text.
  [[nodiscard]] QRect textArea() const;
  [[nodiscard]] int firstLineHeight() const;

  QRect designed_;
  int bottom_margin_ = 0;
  std::vector<qsizetype> word_ends_;
  QStringList lines_;
};
