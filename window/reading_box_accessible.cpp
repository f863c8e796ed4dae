#include "reading_box_accessible.h"

#include "window/reading_box.h"

ReadingBoxAccessible::ReadingBoxAccessible(ReadingBox* box)
    : QAccessibleWidget(box, QAccessible::EditableText) {}

const ReadingBox& ReadingBoxAccessible::box() const {
  return *static_cast<const ReadingBox*>(widget());
}

QAccessible::State ReadingBoxAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  // The box is disabled only so that it takes no focus and no input: its reading is
  // there to be read, and a screen reader would call a disabled box grayed out.
  state.disabled = false;
  state.readOnly = true;
  state.editable = false;
  state.selectableText = false;
  state.focusable = false;  // a line edit's focus policy, but disabled it takes no focus
  return state;
}

QString ReadingBoxAccessible::text(QAccessible::Text kind) const {
  switch (kind) {
    case QAccessible::Value:
      return box().text();
    default:
      return QAccessibleWidget::text(kind);
  }
}

void* ReadingBoxAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

void ReadingBoxAccessible::selection(int /*index*/, int* start, int* end) const {
  *start = 0;
  *end = 0;
}

QString ReadingBoxAccessible::text(int start, int end) const {
  return box().text().mid(start, end - start);
}

int ReadingBoxAccessible::characterCount() const {
  return static_cast<int>(box().text().size());
}

QRect ReadingBoxAccessible::characterRect(int offset) const {
  const QRect rect = box().characterRect(offset);
  return rect.isNull() ? rect : QRect(box().mapToGlobal(rect.topLeft()), rect.size());
}

int ReadingBoxAccessible::offsetAtPoint(const QPoint& point) const {
  return static_cast<int>(box().offsetAt(box().mapFromGlobal(point)));
}

QString ReadingBoxAccessible::attributes(int /*offset*/, int* start, int* end) const {
  *start = 0;
  *end = characterCount();
  return {};
}
