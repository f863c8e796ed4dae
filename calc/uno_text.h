#pragma once

// UNO's strings, UTF-16, to and from the UTF-8 of the C interface, decoded as the
// engine decodes UTF-8. rtl's own converters are general (any encoding, any flags)
// and took 0.58 µs of the 3.8 µs a BAHTWORDS cell cost (perf, over 100,000 cells):
// these take a few nanoseconds a character.

#include <string>
#include <string_view>

#include <rtl/ustring.hxx>

namespace baht::calc {

// Each ill-formed sequence becomes U+FFFD.
[[nodiscard]] rtl::OUString uno_text(std::string_view utf8);

// Replaces the contents of `out`; a lone surrogate becomes U+FFFD.
void utf8_of(const rtl::OUString& text, std::string& out);

}  // namespace baht::calc
