// SPDX-License-Identifier: MIT
#include "errors.h"

#include <string>

#include "host.h"

namespace bahtreader {
namespace {

struct ReasonName {
  baht_status status;
  std::string_view name;  // the value of its member of Reason, as baht-words --json names it
};

constexpr ReasonName reasons[] = {
    {BAHT_NOTHING, "nothing"},
    {BAHT_INVALID, "invalid"},
    {BAHT_TOO_LARGE, "too_large"},
    {BAHT_NO_DIGIT, "no_digit"},
    {BAHT_NOT_WHOLE, "not_whole"},
    {BAHT_NOT_A_NUMBER, "not_a_number"},
    {BAHT_INFINITE, "infinite"},
    {BAHT_FIGURES, "figures"},
    {BAHT_UNKNOWN_WORD, "unknown_word"},
    {BAHT_OUT_OF_PLACE, "out_of_place"},
    {BAHT_UNFINISHED, "unfinished"},
    {BAHT_SATANG_TOO_LARGE, "satang_too_large"},
    {BAHT_SATANG_BEFORE_BAHT, "satang_before_baht"},
    {BAHT_AFTER_THE_END, "after_the_end"},
    {BAHT_NO_START, "no_start"},
};

}  // namespace

py::object error_of(baht_status status, py::handle text, std::optional<Place> place,
                    std::optional<std::size_t> index) {
  const ReasonName* found = nullptr;
  for (const ReasonName& reason : reasons) {
    if (reason.status == status) found = &reason;
  }
  if (found == nullptr) {
    throw std::runtime_error(std::string("the C interface answered ") +
                             baht_reason_text(status, BAHT_ENGLISH));
  }
  const py::object reason = host().reason(py::str(found->name.data(), found->name.size()));
  const bool placed = place && !text.is_none();
  return host().error(reason, text, placed ? py::cast(place->position) : py::none(),
                      placed ? py::cast(place->length) : py::none(),
                      index ? py::cast(*index) : py::none());
}

std::optional<Place> figures_place(baht_status status, const baht_position& position) {
  if (status == BAHT_NOT_WHOLE) return Place{position.code_points, 0};
  // The character that cannot start an amount: one code point.
  if (status == BAHT_NO_START) return Place{position.code_points, 1};
  return std::nullopt;
}

std::optional<Place> words_place(baht_status status, const baht_position& position,
                                 const baht_position& length) {
  if (status == BAHT_OK || status == BAHT_NOTHING) return std::nullopt;
  return Place{position.code_points, length.code_points};
}

void raise(const py::object& error) {
  PyErr_SetObject(host().error.ptr(), error.ptr());
  throw py::error_already_set();
}

baht_status status_named(std::string_view name) {
  for (const ReasonName& reason : reasons) {
    if (reason.name == name) return reason.status;
  }
  throw py::value_error("no reason is named " + std::string(name));
}

py::list reason_names() {
  py::list names;
  for (const ReasonName& reason : reasons)
    names.append(py::str(reason.name.data(), reason.name.size()));
  return names;
}

}  // namespace bahtreader
