// SPDX-License-Identifier: MIT
#pragma once

// Python values as the C interface reads them. Made while the GIL is held; read with
// or without it, as long as the Python value they were made from lives.

#include <pybind11/pybind11.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "baht/baht.h"

namespace bahtreader {

namespace py = pybind11;

// A Python str in UTF-8: the str's own UTF-8, or, for a str holding lone surrogates
// (which UTF-8 cannot hold), a copy with U+FFFD for each, so that every code point
// of the str stays one code point and the positions stay those of the str.
class Utf8 {
 public:
  Utf8() = default;
  // `text` must be a str.
  explicit Utf8(py::handle text);
  [[nodiscard]] std::string_view view() const { return copied_ ? copy_ : borrowed_; }

 private:
  std::string_view borrowed_;
  std::string copy_;
  bool copied_ = false;
};

// An amount given to read: figures typed as a str, a count of satang (from an int,
// read exactly), a double (from a float), or the figures of a Decimal.
class Amount {
 public:
  // TypeError for anything but a str, an int (or an integer of NumPy's, by
  // __index__; never a bool), a float or a Decimal.
  explicit Amount(py::handle value);

  // Reads it as baht_read_text and its siblings do, into `out` of `out_size` bytes.
  baht_status read(int style, int strictness, char* out, std::size_t out_size,
                   baht_reading& reading) const;

  // Figures to check against words, as baht_check takes them: a str as it is, any
  // number as its figures; false, with `status`, for a number without a reading.
  bool check_figures(std::string& figures, baht_status& status) const;

  // Whether it is a str of the caller's, in which positions are meant.
  [[nodiscard]] bool typed() const { return kind_ == Kind::typed; }

 private:
  enum class Kind { typed, figures, satang, number };
  Kind kind_ = Kind::typed;
  Utf8 text_;
  std::string figures_;  // of a Decimal
  std::int64_t satang_ = 0;
  double number_ = 0;
};

}  // namespace bahtreader
