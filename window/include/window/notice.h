#pragma once

// A notice: one short sentence where the user looks, telling what went wrong, which
// screen readers announce as it appears.

#include <QLabel>

// A label of its own accessible role, a notification, which screen readers speak
// when it is shown (on Linux, on the AT-SPI event object:state-changed:showing), with
// its name and its description. Hidden while it has nothing to say. Nothing in it is
// modal: it takes no focus and no input. Its sentence is broken into lines as wide
// as the label between words, Thai words too (window/sentence_lines.h), and so is its
// tooltip.
class Notice : public QLabel {
  Q_OBJECT

 public:
  explicit Notice(QWidget* parent);

  // Shows `sentence` and has screen readers announce it, even when it was already
  // shown: the notice is hidden and shown again. `detail`, what failed in the words
  // of whoever failed, which the interface does not translate, is told after the
  // sentence in its tooltip and its accessible description, marked as such.
  void tell(const QString& sentence, const QString& detail = {});

  // Hides the notice.
  void clear();

  // What it tells, as told.
  [[nodiscard]] const QString& sentence() const { return sentence_; }
  [[nodiscard]] const QString& detail() const { return detail_; }

  // How a detail is told in the tooltip and the accessible description: after words
  // in the interface's language that say whose words follow.
  [[nodiscard]] static QString inTheSystemsWords(const QString& detail);

  // How tall the notice is when it shows `sentence` at `width`, found without changing
  // what it shows.
  [[nodiscard]] int heightFor(const QString& sentence, int width) const;

  [[nodiscard]] bool hasHeightForWidth() const override { return true; }
  [[nodiscard]] int heightForWidth(int width) const override;
  [[nodiscard]] QSize sizeHint() const override;
  [[nodiscard]] QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The room the lines have inside the label at `width`.
  [[nodiscard]] int textWidth(int width) const;
  void breakLines();

  QString sentence_;
  QString detail_;
};
