#pragma once

// A notice: one short sentence where the user looks, telling what went wrong, which
// screen readers announce as it appears.

#include <QLabel>

// A label of its own accessible role, a notification, which screen readers speak
// when it is shown (on Linux, on the AT-SPI event object:state-changed:showing). Hidden
// while it has nothing to say. Nothing in it is modal: it takes no focus and no input.
class Notice : public QLabel {
  Q_OBJECT

 public:
  explicit Notice(QWidget* parent);

  // Shows `sentence` and has screen readers announce it, even when it was already
  // shown: the notice is hidden and shown again. `detail`, what failed in the words
  // of whoever failed, is the notice's tooltip and accessible description.
  void tell(const QString& sentence, const QString& detail = {});

  // Hides the notice.
  void clear();

  // How tall the notice is when it shows `sentence` at `width`, found without changing
  // what it shows.
  [[nodiscard]] int heightFor(const QString& sentence, int width) const;
};
