#pragma once

// File permissions that apply even to root. Tests of unreadable clips and folders
// need them, and these tests run as root in the project's containers, where the
// capabilities CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH let root open anything.

#include <string>

namespace baht::test {

// Takes the two capabilities out of the calling thread's effective set while it
// lives, and puts them back after, so that permissions bite without changing user.
// Capabilities belong to a thread: work done on other threads keeps them.
class PermissionsApply {
 public:
  PermissionsApply();
  ~PermissionsApply();
  PermissionsApply(const PermissionsApply&) = delete;
  PermissionsApply& operator=(const PermissionsApply&) = delete;

  // Empty when a file without read permission can no longer be read on this thread;
  // else why not, for the test to skip with.
  [[nodiscard]] const std::string& failure() const { return failure_; }

 private:
  bool dropped_ = false;
  std::string failure_;
};

}  // namespace baht::test
