#include "window/accessible_roles.h"

#include <mutex>

#include <QAccessibleWidget>
#include <QRegularExpression>
#include <QWidget>

#include "reading_box_accessible.h"
#include "window/reading_box.h"

namespace {

QAccessibleInterface* window_roles(const QString& class_name, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) return nullptr;
  if (class_name == QLatin1String("Form1"))
    return new QAccessibleWidget(widget, QAccessible::Window);
  if (class_name == QLatin1String("ReadingBox")) {
    return new ReadingBoxAccessible(static_cast<ReadingBox*>(widget));
  }
  if (class_name == QLatin1String("Notice") || class_name == QLatin1String("Announcer")) {
    return new QAccessibleWidget(widget, QAccessible::Notification);
  }
  return nullptr;
}

}  // namespace

void install_accessible_roles() {
  static std::once_flag installed;
  std::call_once(installed, [] { QAccessible::installFactory(window_roles); });
}

QString caption_as_spoken(const QString& caption) {
  static const QRegularExpression key_after(QStringLiteral(R"(\s*\(&[^)]\))"));
  QString spoken = caption;
  spoken.remove(key_after);
  spoken.remove(QLatin1Char('&'));
  return spoken;
}
