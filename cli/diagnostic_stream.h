#pragma once

// Standard error as a std::ostream for code that reports through one, such as the
// sound code, with the program's name before every line, as before its own.

#include <ostream>
#include <streambuf>
#include <string_view>

#include "cli/output.h"

namespace baht::cli {

// What every line baht-words writes on standard error starts with.
inline constexpr std::string_view diagnostic_prefix = "baht-words: ";

class DiagnosticStream final : public std::ostream {
 public:
  // Each line written goes to `diagnostics` as soon as it is complete, after what is
  // pending there; `diagnostics` must outlive the stream.
  explicit DiagnosticStream(Output& diagnostics);

 private:
  class Lines final : public std::streambuf {
   public:
    explicit Lines(Output& diagnostics) : diagnostics_(diagnostics) {}

   protected:
    int_type overflow(int_type character) override;

   private:
    Output& diagnostics_;
    bool at_line_start_ = true;
  };

  Lines lines_;
};

}  // namespace baht::cli
