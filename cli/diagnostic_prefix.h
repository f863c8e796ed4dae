#pragma once

// What every line baht-words writes on standard error starts with.

#include <string_view>

namespace baht::cli {

inline constexpr std::string_view diagnostic_prefix = "baht-words: ";

}  // namespace baht::cli
