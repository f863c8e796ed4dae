#pragma once

// Checks pairs of an amount's figures and its words, and prints a line for each pair
// that does not say the same amount (--check).

#include <cstddef>
#include <string>
#include <string_view>

#include "baht/amount.h"
#include "pair_check.h"
#include "printer.h"

namespace baht::cli {

class PairPrinter final : public Printer {
 public:
  // The figures are read as `strictness` says.
  PairPrinter(Strictness strictness, Output& out, Output& diagnostics);

 private:
  // Checks a line of FIGURES<TAB>WORDS, named by its number in the input: a pair that
  // agrees prints nothing and counts as read, as does a line of blanks alone without
  // a tab; one that does not, a side of blanks alone included, prints "line N: " and
  // what each side says, and counts as unread.
  Printed answer(std::string_view line) override;

  // Checks the pair given as operands, named by its figures.
  Printed answer_operand(const Operand& operand) override;

  // "line N: " and that the line is too long to be read.
  Printed answer_too_long(std::string_view start, std::size_t length) override;

  // Checks a pair, named by where(), which is made only for a pair that does not
  // agree: made for every pair, "line N" made --check take 179 ms against 159 for the
  // 906,932 agreeing pairs of the benchmark's amounts (side by side).
  template <class Where>
  Printed check(std::string_view figures, std::string_view words, Where where);
  // "line N", the line read last.
  [[nodiscard]] std::string line_name() const;
  // Prints that the line at `where` is not a pair that agrees, for the reason `what`.
  Printed report(std::string_view where, std::string_view what);

  PairCheck pair_check_;
  std::string disagreement_;        // what is said of a pair that does not agree
  std::size_t lines_of_pairs_ = 0;  // read so far
};

}  // namespace baht::cli
