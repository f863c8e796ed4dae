#pragma once

// How long a text the amount box takes. A line edit lays its whole text out again on
// every key (a microsecond or so a character), so a pasted book would leave it
// seconds behind each key; no amount comes near the limit.

#include <QObject>

class QLineEdit;
class QMenu;

// Far longer than any amount (fifteen digits, satang, separators and blanks): a box
// this full still answers a key in a few milliseconds.
inline constexpr int longest_amount_text = 10'000;

// Keeps `box` from taking a text longer than longest_amount_text characters. A paste
// (its keys, its edit menu, the middle button's selection) or a drop that would make it
// longer is refused whole, before the box does any work on it, and so is a key typed
// at the limit: the box keeps its text as it was, never a part of what came, and
// refused() says so.
class AmountLimit : public QObject {
  Q_OBJECT

 public:
  explicit AmountLimit(QLineEdit* box);

  // Has the paste of `menu`, the box's own edit menu, keep to the limit too.
  void guard(QMenu* menu);

 Q_SIGNALS:
  void refused();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Whether `inserted`, put in place of the selection (or beside it), keeps the box
  // within the limit; says refused() when it does not.
  bool fits(const QString& inserted, bool replaces_selection = true);

  QLineEdit* const box_;
};
