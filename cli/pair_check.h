#pragma once

// The check of --check: whether an amount's figures and its words say the same.

#include <string>
#include <string_view>

#include "baht/amount.h"

namespace baht::cli {

class PairCheck {
 public:
  // The figures are read as `strictness` says.
  explicit PairCheck(Strictness strictness) : strictness_(strictness) {}

  // Reads `figures` as the amount box reads them, for their amount with its sign
  // (readfigures), and `words` as an amount in words. Returns true when both say the
  // same amount; otherwise appends to `report` what each says, or why
  // one says no amount:
  //   the words say 1,001.00, the figures 101.00
  //   the figures have no reading: not an amount: it has no digit
  //   the words say no amount: a word out of place: "สิบ" at character 4
  bool check(std::string_view figures, std::string_view words, std::string& report) const;

 private:
  Strictness strictness_;
};

}  // namespace baht::cli
