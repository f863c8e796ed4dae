#pragma once

// What screen readers get of the reading box: its whole text, which they can read
// but not edit.

#include <QAccessibleWidget>

class ReadingBox;

// Text, read-only and not editable (a line edit's own interface says editable even
// when it is not), enabled although the box is disabled, and not focusable, named as
// the box is. It has no description: the box shows its
// tooltip itself rather than set one, which a screen reader would take for the
// description and read as the same words again.
class ReadingBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit ReadingBoxAccessible(ReadingBox* box);

  [[nodiscard]] QAccessible::State state() const override;
  [[nodiscard]] QString text(QAccessible::Text kind) const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // Nothing can be selected and the cursor stays at the start: the text is output.
  void selection(int index, int* start, int* end) const override;
  [[nodiscard]] int selectionCount() const override { return 0; }
  void addSelection(int /*start*/, int /*end*/) override {}
  void removeSelection(int /*index*/) override {}
  void setSelection(int /*index*/, int /*start*/, int /*end*/) override {}
  [[nodiscard]] int cursorPosition() const override { return 0; }
  void setCursorPosition(int /*position*/) override {}

  [[nodiscard]] QString text(int start, int end) const override;
  [[nodiscard]] int characterCount() const override;
  [[nodiscard]] QRect characterRect(int offset) const override;
  [[nodiscard]] int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int /*start*/, int /*end*/) override {}
  [[nodiscard]] QString attributes(int offset, int* start, int* end) const override;

 private:
  [[nodiscard]] const ReadingBox& box() const;
};
