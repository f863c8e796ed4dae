// SPDX-License-Identifier: MIT
#include "host.h"

#include <string>

namespace bahtreader {
namespace {

Host* found = nullptr;

}  // namespace

void start_host() {
  auto* started = new Host;
  const py::module_ types = py::module_::import("bahtreader._types");
  started->decimal = py::module_::import("decimal").attr("Decimal");
  started->decimal_figures = types.attr("_decimal_figures");
  started->error = types.attr("BahtError");
  started->reason = types.attr("Reason");
  started->check = types.attr("Check");
  const py::object style = types.attr("Style");
  for (int value = 0; const char* name = baht_style_name(value); ++value) {
    // Style(name) fails the import if the enum lacks one of the engine's styles.
    started->styles.push_back(style(name));
    started->style_values[py::str(name)] = value;
  }
  for (std::size_t index = 0; index < baht_vocabulary_size(); ++index) {
    started->words.emplace_back(baht_vocabulary_word(index));
    started->clips.emplace_back(baht_vocabulary_clip(index));
  }
  found = started;
}

const Host& host() {
  return *found;
}

int style_value(py::handle style) {
  if (!PyUnicode_Check(style.ptr())) {
    throw py::type_error("style must be a Style or its name, not " +
                         std::string(py::str(py::type::handle_of(style).attr("__name__"))));
  }
  PyObject* value = PyDict_GetItemWithError(host().style_values.ptr(), style.ptr());
  if (value == nullptr) {
    if (PyErr_Occurred()) throw py::error_already_set();
    throw py::value_error("unknown style " + std::string(py::repr(style)) +
                          ": shown, document, spreadsheet or english");
  }
  return static_cast<int>(PyLong_AsLong(value));
}

}  // namespace bahtreader
