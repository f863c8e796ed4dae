#include "window/signal_quit.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QCoreApplication>
#include <QSocketNotifier>

#include "speech/interrupt.h"

namespace {

constexpr std::array<int, 2> quitting_signals{SIGINT, SIGTERM};

// The handler may only do what is safe in a signal handler: note the signal, stop
// the walk and write a byte to a pipe. The event loop watches the pipe's other end
// and quits from there (the self-pipe pattern).
std::array<int, 2> self_pipe{-1, -1};
std::atomic<int> received_signal{0};
static_assert(std::atomic<int>::is_always_lock_free);
std::array<struct sigaction, quitting_signals.size()> previous{};

extern "C" void on_quitting_signal(int signal) {
  const int saved_errno = errno;
  received_signal.store(signal, std::memory_order_relaxed);
  baht::interrupt_speech();
  const char byte = 0;
  // The pipe does not block; when it is full, a byte is already waiting.
  [[maybe_unused]] const ssize_t written = ::write(self_pipe[1], &byte, 1);
  errno = saved_errno;
}

void drain(int fd) {
  char bytes[16];
  while (::read(fd, bytes, sizeof bytes) > 0) {
  }
}

}  // namespace

SignalQuit::SignalQuit(QObject* parent) : QObject(parent) {
  if (::pipe2(self_pipe.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
    // Without the pipe the signals keep their default action, which ends the program
    // at once: rougher than a quit, but it still ends.
    std::fprintf(stderr, "baht-reader: pipe2 failed (%s); a signal ends the window abruptly\n",
                 std::strerror(errno));
    return;
  }
  notifier_ = new QSocketNotifier(self_pipe[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [] {
    drain(self_pipe[0]);
    QCoreApplication::quit();
  });

  struct sigaction action {};
  action.sa_handler = on_quitting_signal;
  sigemptyset(&action.sa_mask);
  // SA_RESTART: the event loop's system calls go on as if nothing had happened.
  // SA_RESETHAND: should the quit itself hang, the next signal ends the program.
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  for (std::size_t i = 0; i < quitting_signals.size(); ++i) {
    sigaction(quitting_signals[i], nullptr, &previous[i]);
    if (previous[i].sa_handler == SIG_IGN) continue;
    sigaction(quitting_signals[i], &action, nullptr);
  }
}

SignalQuit::~SignalQuit() {
  if (notifier_ == nullptr) return;
  for (std::size_t i = 0; i < quitting_signals.size(); ++i) {
    sigaction(quitting_signals[i], &previous[i], nullptr);
  }
  delete notifier_;
  for (int& fd : self_pipe) {
    ::close(fd);
    fd = -1;
  }
}

int SignalQuit::received() const {
  return received_signal.load(std::memory_order_relaxed);
}

void end_by_signal(int signal_number) {
  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  sigemptyset(&default_action.sa_mask);
  sigaction(signal_number, &default_action, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal_number);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  ::raise(signal_number);
  // Not reached for SIGINT and SIGTERM, whose default action ends the process.
  std::_Exit(128 + signal_number);
}
