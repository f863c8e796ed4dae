#include "window/walk.h"

#include <iostream>
#include <memory>
#include <utility>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDropEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QKeySequence>
#include <QShortcutEvent>

namespace {

// What the speaker's thread hands back to the window's: shared, since a walk may be
// heard after the loop waiting for it has gone (the program quit first).
struct Waiting {
  QEventLoop* loop = nullptr;
  bool heard = false;
  baht::SoundFailures failures;
};

bool is_escape(const QKeyEvent& key) {
  return key.key() == Qt::Key_Escape && (key.modifiers() & ~Qt::KeypadModifier) == 0;
}

}  // namespace

Walks::Walks(baht::Speaker& speaker, QObject* parent) : QObject(parent), speaker_(speaker) {}

Walks::~Walks() = default;

baht::SoundFailures Walks::speak(baht::Walk walk) {
  // Nothing to hear: no walk, and no wait that would hold the user's input.
  if (walk.empty() || walking_) return {};
  auto waiting = std::make_shared<Waiting>();
  // The application outlives every speaker, so the call back always has a receiver.
  QObject* receiver = QCoreApplication::instance();
  speaker_.speak(std::move(walk), [waiting, receiver](baht::SoundFailures failures) {
    QMetaObject::invokeMethod(
        receiver,
        [waiting, failures = std::move(failures)]() mutable {
          waiting->failures = std::move(failures);
          waiting->heard = true;
          if (waiting->loop != nullptr) waiting->loop->quit();
        },
        Qt::QueuedConnection);
  });

  ++walk_;
  walking_ = true;
  // Held input handled when this walk began was made during an earlier walk; what
  // comes now is made during this one.
  const std::optional<int> replaying = std::exchange(replaying_, std::nullopt);
  QCoreApplication::instance()->installEventFilter(this);
  emit walkingChanged(true);
  QEventLoop loop;
  waiting->loop = &loop;
  if (!waiting->heard) loop.exec();
  waiting->loop = nullptr;
  QCoreApplication::instance()->removeEventFilter(this);
  replaying_ = replaying;
  walking_ = false;
  emit walkingChanged(false);
  // Handled once whoever spoke has seen the walk's end, as the input would have been
  // had it come then.
  if (!held_.empty()) QMetaObject::invokeMethod(this, &Walks::handleHeld, Qt::QueuedConnection);

  for (const baht::SoundFailure& failure : waiting->failures) {
    std::cerr << "baht-reader: " << baht::describe(failure) << '\n';
  }
  return std::move(waiting->failures);
}

void Walks::stop() {
  if (!walking_) return;
  answered_ = walk_;
  speaker_.stop();
}

void Walks::watch(QAbstractButton* button) {
  button->installEventFilter(this);
  connect(button, &QAbstractButton::pressed, this, [this, button] {
    press_made_during_[button] = walking_ ? std::optional(walk_) : replaying_;
  });
  connect(button, &QObject::destroyed, this, [this, button] { press_made_during_.erase(button); });
}

void Walks::clickForKey(QAbstractButton* button) const {
  if (replaying_) {
    button->click();
  } else {
    button->animateClick();
  }
}

bool Walks::mayStart(const QObject* source, std::function<void()> press_again) {
  std::optional<int> made_during = replaying_;
  if (const auto press = press_made_during_.find(source); press != press_made_during_.end()) {
    made_during = press->second;
    press_made_during_.erase(press);
  }
  // Not held, so made now.
  if (walking_ && !made_during) made_during = walk_;
  if (made_during && *made_during <= answered_) return false;
  if (walking_) {
    held_.push_back({*made_during, {}, {}, std::move(press_again)});
    return false;
  }
  if (made_during) answered_ = *made_during;
  return true;
}

bool Walks::eventFilter(QObject* watched, QEvent* event) {
  if (!walking_) {
    // A watched button's access key, held during a walk and handled now.
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (button != nullptr && replaying_ && event->type() == QEvent::Shortcut &&
        !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
      clickForKey(button);
      return true;
    }
    return false;
  }
  switch (event->type()) {
    case QEvent::ShortcutOverride:
      // Quitting goes through as a shortcut; any other key waits with the rest, and
      // is tried as a shortcut when it is handled.
      if (static_cast<QKeyEvent*>(event)->keyCombination() == quit_key) return false;
      event->accept();
      return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      if (watched->isWindowType() && is_escape(*static_cast<QKeyEvent*>(event))) {
        if (event->type() == QEvent::KeyPress) stop();
        return true;
      }
      break;
    case QEvent::InputMethod:
      // Text from an input method goes to the focused control itself: held there.
      held_.push_back({walk_, watched, std::unique_ptr<QEvent>(event->clone()), {}});
      return true;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      // A drop cannot wait: what is dragged is gone once the drag ends. Refused.
      static_cast<QDropEvent*>(event)->ignore();
      return true;
    default:
      break;
  }
  // Keys, the mouse, the wheel, touch and pens reach the window first, which hands
  // them on to its controls: held there, where handling them later takes the same way.
  if (watched->isWindowType() && event->isInputEvent()) {
    held_.push_back({walk_, watched, std::unique_ptr<QEvent>(event->clone()), {}});
    return true;
  }
  return false;
}

void Walks::handleHeld() {
  // A walk started by what is handled returns here only once it has ended; what came
  // during it waits behind the rest.
  if (handling_held_) return;
  handling_held_ = true;
  while (!held_.empty()) {
    Held held = std::move(held_.front());
    held_.pop_front();
    replaying_ = held.made_during;
    if (held.press) {
      held.press();
    } else if (held.target) {
      // Sent as the window system's own input would have been, had it come now: a key
      // that is not spontaneous is tried as a shortcut first, as a spontaneous one was.
      QCoreApplication::sendEvent(held.target, held.event.get());
    }
    replaying_.reset();
  }
  handling_held_ = false;
}
