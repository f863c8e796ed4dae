#pragma once

// Buffered output to a file descriptor, written with write(2) so that every failure
// is seen with its reason.

#include <string>

namespace baht::cli {

class Output {
 public:
  explicit Output(int descriptor);
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  // What is still to be written; append to it, then flush().
  std::string& pending() { return pending_; }

  // Writes everything pending. After a failed write nothing more is written and
  // failed() stays true.
  void flush();

  [[nodiscard]] bool failed() const { return error_ != 0; }
  // The errno of the failed write, 0 when none failed. EPIPE means the reader has
  // gone, which is no fault of the program's and is not reported.
  [[nodiscard]] int error() const { return error_; }

 private:
  int descriptor_;
  int error_ = 0;
  std::string pending_;
};

// Makes sure descriptors 0, 1 and 2 are open, so that no file the program opens
// later takes one of their numbers and receives what was meant for another. One
// found closed is opened on /dev/null in the direction it was not meant for, so that
// using it still fails with EBADF, as on the closed descriptor.
void hold_standard_descriptors();

}  // namespace baht::cli
