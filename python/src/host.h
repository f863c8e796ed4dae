// SPDX-License-Identifier: MIT
#pragma once

// The Python objects the module hands out or calls, found once when it is imported:
// the classes of bahtreader._types, decimal.Decimal, and the words of the vocabulary
// as Python strings, so that a reading's words are built without decoding them again.

#include <pybind11/pybind11.h>

#include <string_view>
#include <vector>

#include "baht/baht.h"

namespace bahtreader {

namespace py = pybind11;

struct Host {
  py::object decimal;          // decimal.Decimal
  py::object decimal_figures;  // bahtreader._types._decimal_figures
  py::object error;            // bahtreader.BahtError
  py::object reason;           // bahtreader.Reason
  py::object check;            // bahtreader.Check
  // Each style's C value by its name; the members of Style, equal to their names,
  // find theirs too.
  py::dict style_values;
  std::vector<py::object> styles;  // the member of Style for each C value
  std::vector<py::str> words;      // each word of the vocabulary, by its index
  std::vector<py::str> clips;      // the name of each word's clip
};

// Finds them; called once, as the module starts.
void start_host();

// What start_host found. It lives as long as the process: the module is never
// unloaded, and Python objects may not be released after the interpreter ends.
[[nodiscard]] const Host& host();

// The C value of a style given as a Style member or its name: TypeError for anything
// but a str, ValueError for a name that is no style.
[[nodiscard]] int style_value(py::handle style);

}  // namespace bahtreader
