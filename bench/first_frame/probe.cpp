// A Qt plugin that ends the program that loaded it as soon as its first window has
// been painted and the frame handed to the display server, so that the program's
// run time is the time to its first frame. Loaded through Qt's generic plugins, it
// times any Qt program alike without a change to it.

#include <QCoreApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QTimer>

#include <cstdlib>

namespace {

class Probe : public QObject {
 public:
  explicit Probe(QObject* parent) : QObject(parent) {
    QCoreApplication::instance()->installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    // The first widget is painted. Qt paints the whole window and hands the frame to
    // the display server before it returns to the event loop, whose next turn ends
    // the run.
    if (!ended_ && event->type() == QEvent::Paint) {
      ended_ = true;
      QTimer::singleShot(0, [] { std::_Exit(0); });
    }
    return false;
  }

 private:
  bool ended_ = false;
};

}  // namespace

class FirstFrameProbe : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "probe.json")

 public:
  QObject* create(const QString&, const QString&) override { return new Probe(this); }
};

#include "probe.moc"
