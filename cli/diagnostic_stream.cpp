#include "diagnostic_stream.h"

namespace baht::cli {

DiagnosticStream::DiagnosticStream(Output& diagnostics)
    : std::ostream(nullptr), lines_(diagnostics) {
  rdbuf(&lines_);
}

// The stream has no buffer of its own: every character comes here. The warnings are
// a few short lines.
DiagnosticStream::Lines::int_type DiagnosticStream::Lines::overflow(int_type character) {
  if (traits_type::eq_int_type(character, traits_type::eof()))
    return traits_type::not_eof(character);
  std::string& pending = diagnostics_.pending();
  if (at_line_start_) pending += diagnostic_prefix;
  pending += traits_type::to_char_type(character);
  at_line_start_ = traits_type::to_char_type(character) == '\n';
  if (at_line_start_) diagnostics_.flush();
  return character;
}

}  // namespace baht::cli
