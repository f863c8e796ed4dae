#include "window/walk.h"

#include <iostream>
#include <memory>
#include <utility>

#include <QCoreApplication>
#include <QEventLoop>

namespace {

// What the speaker's thread hands back to the window's: shared, since a walk may be
// heard after the loop waiting for it has gone (the program quit first).
struct Waiting {
  QEventLoop* loop = nullptr;
  bool heard = false;
  baht::SoundFailures failures;
};

}  // namespace

baht::SoundFailures speak_and_wait(baht::Speaker& speaker, baht::Walk clips) {
  // Nothing to hear: no walk, and no wait that would hold the user's input.
  if (clips.empty()) return {};
  auto waiting = std::make_shared<Waiting>();
  // The application outlives every speaker, so the call back always has a receiver.
  QObject* receiver = QCoreApplication::instance();
  speaker.speak(std::move(clips), [waiting, receiver](baht::SoundFailures failures) {
    QMetaObject::invokeMethod(
        receiver,
        [waiting, failures = std::move(failures)]() mutable {
          waiting->failures = std::move(failures);
          waiting->heard = true;
          if (waiting->loop != nullptr) waiting->loop->quit();
        },
        Qt::QueuedConnection);
  });
  QEventLoop loop;
  waiting->loop = &loop;
  if (!waiting->heard) loop.exec(QEventLoop::ExcludeUserInputEvents);
  waiting->loop = nullptr;
  for (const baht::SoundFailure& failure : waiting->failures) {
    std::cerr << "baht-reader: " << baht::describe(failure) << '\n';
  }
  return std::move(waiting->failures);
}
