// SPDX-License-Identifier: MIT
#pragma once

// The C interface's statuses as Python's: each reason a member of bahtreader.Reason,
// an amount without a reading a bahtreader.BahtError, a caller's error of the C
// interface (which the module never makes) a RuntimeError.

#include <pybind11/pybind11.h>

#include <cstddef>
#include <optional>
#include <string_view>

#include "baht/baht.h"

namespace bahtreader {

namespace py = pybind11;

// Where a BahtError says the text stops being read, in code points of the str.
struct Place {
  std::size_t position;
  std::size_t length;
};

// The BahtError for `status`, a reason: for the text `text` (a str, or None for a
// number), at `place` if any, for the item `index` of many, if any.
[[nodiscard]] py::object error_of(baht_status status, py::handle text,
                                  std::optional<Place> place = std::nullopt,
                                  std::optional<std::size_t> index = std::nullopt);

// The place a reading of figures gives for its status: for a text that is more than
// an amount, where the amount stops; for one that starts with what cannot start one,
// that character.
[[nodiscard]] std::optional<Place> figures_place(baht_status status, const baht_position& position);

// The place of the word that does not fit, in a text of words that says no amount.
[[nodiscard]] std::optional<Place> words_place(baht_status status, const baht_position& position,
                                               const baht_position& length);

// Raises `error`, a BahtError.
[[noreturn]] void raise(const py::object& error);

// The C status of a Reason's value ("too_large"); ValueError for no reason's.
[[nodiscard]] baht_status status_named(std::string_view name);

// The value of the Reason of each reason the module knows.
[[nodiscard]] py::list reason_names();

}  // namespace bahtreader
