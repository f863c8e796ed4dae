#pragma once

// A program run by a test as a user would start it from a terminal: SIGINT and
// SIGTERM with their default actions (whatever the test runner was started with),
// its output and errors into files, and the environment of the test with some
// variables set or removed.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "test_files.h"

namespace baht::test {

class ChildProcess {
 public:
  // Starts `argv`. Each entry of `environment` is NAME=VALUE, which sets NAME, or a
  // bare NAME, which removes it. Throws when the program cannot be started.
  ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment);
  // Kills the program with SIGKILL if it is still running, and reaps it.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  [[nodiscard]] pid_t pid() const { return pid_; }

  // Waits up to `bound` for the program to catch `signal_number` with a handler of
  // its own, as /proc shows. False when it did not within the bound, or has ended.
  [[nodiscard]] bool wait_until_catching(int signal_number, std::chrono::milliseconds bound);

  void send(int signal_number) const;

  // The program's wait status once it has ended within `bound`; empty when it is still
  // running then.
  [[nodiscard]] std::optional<int> wait(std::chrono::milliseconds bound);

  // What the program has written so far.
  [[nodiscard]] std::string output() const;
  [[nodiscard]] std::string errors() const;

 private:
  TempFolder files_;
  pid_t pid_ = -1;
  bool reaped_ = false;
};

// "killed by SIGTERM", "exit status 1": a wait status in words, for test messages.
[[nodiscard]] std::string describe(int wait_status);

}  // namespace baht::test
