#pragma once

// How the compile-time checks of the engine's tables stop the build.

namespace baht::detail {

// Called where a constant table would be made wrong. It is not constexpr, so a table
// that calls it is no constant, and the build stops at the call, which names why. No
// exception is thrown for it: the engine builds without exceptions as well.
inline void wrong_table(const char* /*why*/) {}

}  // namespace baht::detail
