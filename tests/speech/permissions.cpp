/*
 * Drops two capabilities from the thread's effective set, then tests the result by trying to open
 * a file of mode 0. The constructor records any obstacle in failure_ instead of throwing, and the
 * destructor restores the capabilities only if the constructor removed them.
 */
#include "permissions.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "test_files.h"

namespace baht::test {
namespace {

// glibc wraps neither capget nor capset; these are the raw system calls, with the
// two 32-bit words of version 3.
struct Capabilities {
  // Pid 0 means the calling thread.
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
};

bool get(Capabilities& caps) {
  return syscall(SYS_capget, &caps.header, caps.data) == 0;
}
bool set(Capabilities& caps) {
  return syscall(SYS_capset, &caps.header, caps.data) == 0;
}

constexpr unsigned overrides = 1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH;
// Both bits must lie in the first 32-bit word, since only data[0] is edited.
static_assert(CAP_DAC_OVERRIDE < 32 && CAP_DAC_READ_SEARCH < 32);

// Whether this thread can open a file that has no permissions at all.
bool reads_unreadable() {
  TempFolder temp;
  const std::filesystem::path file = temp.path() / "unreadable";
  // Mode 0 governs later opens; the creating call still gets its descriptor.
  const int created = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0);
  if (created >= 0) ::close(created);
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

}  // namespace

PermissionsApply::PermissionsApply() {
  Capabilities caps;
  if (!get(caps)) {
    failure_ = std::string("capget: ") + std::strerror(errno);
    return;
  }
  if ((caps.data[0].effective & overrides) != 0) {
    // The permitted set stays as it was, which is what allows the destructor to raise these bits
    // again.
    caps.data[0].effective &= ~overrides;
    if (!set(caps)) {
      failure_ = std::string("capset: ") + std::strerror(errno);
      return;
    }
    dropped_ = true;
  }
  if (reads_unreadable()) {
    failure_ = "a file without permissions can still be read, as uid " +
               std::to_string(::geteuid()) + " without CAP_DAC_OVERRIDE";
  }
}

PermissionsApply::~PermissionsApply() {
  if (!dropped_) return;
  Capabilities caps;
  if (get(caps)) {
    // Masked with permitted because the kernel refuses an effective capability outside that set.
    caps.data[0].effective |= caps.data[0].permitted & overrides;
    (void)set(caps);
  }
}

}  // namespace baht::test
