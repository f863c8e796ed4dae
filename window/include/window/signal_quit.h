#pragma once

// Quitting on Ctrl-C (SIGINT) and SIGTERM the way the window quits when it is closed,
// through Qt's own quit, so that everything ends cleanly, and then ending with the
// signal's own status. A walk blocks the event thread until its last clip has been
// heard, so the signal first interrupts the walk (speech/interrupt.h); the quit
// follows as soon as the event loop runs again.

#include <QObject>

class QSocketNotifier;

class SignalQuit : public QObject {
 public:
  // Catches both signals from now on, except one that the program was started with
  // ignored (as a shell does for a background job), which stays ignored. A second
  // signal of the same kind ends the program at once. One at a time in a process.
  explicit SignalQuit(QObject* parent = nullptr);
  // Gives both signals back the action they had before.
  ~SignalQuit() override;

  // The signal that asked the program to quit; 0 while none has.
  [[nodiscard]] int received() const;

 private:
  QSocketNotifier* notifier_ = nullptr;
};

// Ends the process by `signal` with its default action, so that whoever started the
// program sees the status that signal gives (128 + its number, in a shell).
[[noreturn]] void end_by_signal(int signal_number);
