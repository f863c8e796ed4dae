#pragma once

// The C interface against the C++ engine, whatever the text: every function of baht.h
// that reads must give what the engine gives, in every style and strictness. Checked
// on the fuzz corpus by the interface's tests and on every input the fuzzer tries.

#include <string_view>

namespace baht::checks {

// The first property `bytes` breaks, or an empty text when it keeps them all.
[[nodiscard]] std::string_view c_interface(std::string_view bytes);

}  // namespace baht::checks
