#include "shipped_clip.h"

#include <nettle/sha2.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>

#include "regular_file.h"
#include "shipped_clip_hashes.h"

namespace baht {

bool is_shipped_clip(const std::filesystem::path& path) {
  const RegularFile file = open_regular_file(path);
  if (!file.failure.empty()) return false;
  sha256_ctx hashing;
  sha256_init(&hashing);
  std::array<std::uint8_t, 64 * 1024> block;
  for (;;) {
    const ssize_t got = ::read(file.file.get(), block.data(), block.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) break;
    sha256_update(&hashing, static_cast<std::size_t>(got), block.data());
  }
  Sha256 digest;
  static_assert(digest.size() == SHA256_DIGEST_SIZE);
  sha256_digest(&hashing, digest.size(), digest.data());
  return std::binary_search(shipped_clip_hashes.begin(), shipped_clip_hashes.end(), digest);
}

}  // namespace baht
