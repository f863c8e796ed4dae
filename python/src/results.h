// SPDX-License-Identifier: MIT
#pragma once

// What a reading gives back: the amount read, with its figures and the words it is
// spoken in, and the reading of figures or of words around it.

#include <pybind11/pybind11.h>

#include <string>

#include "baht/baht.h"

namespace bahtreader {

namespace py = pybind11;

// An amount the engine read. Its views are made when they are asked for.
class AmountRead {
 public:
  explicit AmountRead(const baht_amount& amount);

  // The amount as a Decimal, to the satang: Decimal('21.50'), Decimal('-0.00').
  [[nodiscard]] py::object decimal() const;
  // Its figures grouped by commas, as baht-words --words writes them: '1,250.50'.
  [[nodiscard]] py::str figures() const;
  // The words the Sound button speaks for it, and the clip of each, in order: none
  // for a negative amount.
  [[nodiscard]] py::tuple words() const;
  [[nodiscard]] py::tuple clips() const;
  // Its plain figures: '21.50', '-5.00'.
  [[nodiscard]] std::string plain() const;

 private:
  baht_amount amount_;
};

// An amount in figures, read.
struct Reading {
  py::str text;
  int style;
  AmountRead amount;
};

// An amount in Thai words, read back.
struct WordsReading {
  AmountRead amount;
  unsigned styles;  // a bit (1u << style) for each style that writes the text exactly
};

// The Python classes Reading and WordsReading, in `module`.
void define_results(py::module_& module);

}  // namespace bahtreader
