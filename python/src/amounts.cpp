// SPDX-License-Identifier: MIT
#include "amounts.h"

#include <string>

#include "host.h"

namespace bahtreader {
namespace {

// 10^17 satang, 10^15 baht: an int as large or larger, either way, stands as this,
// which the engine refuses as too large, rather than as a count that would overflow.
constexpr std::int64_t too_many_satang = 100'000'000'000'000'000;
constexpr long long satang_per_baht = 100;

void append_utf8(std::string& out, Py_UCS4 code_point) {
  if (code_point >= 0xD800 && code_point <= 0xDFFF) code_point = 0xFFFD;
  if (code_point < 0x80) {
    out += static_cast<char>(code_point);
  } else if (code_point < 0x800) {
    out += static_cast<char>(0xC0 | code_point >> 6);
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  } else if (code_point < 0x10000) {
    out += static_cast<char>(0xE0 | code_point >> 12);
    out += static_cast<char>(0x80 | (code_point >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | code_point >> 18);
    out += static_cast<char>(0x80 | (code_point >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (code_point >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  }
}

// The satang of an int, or of an integer of another type by __index__.
std::int64_t satang_of(py::handle value) {
  const py::object whole = py::reinterpret_steal<py::object>(PyNumber_Index(value.ptr()));
  if (!whole) throw py::error_already_set();
  int overflow = 0;
  const long long baht = PyLong_AsLongLongAndOverflow(whole.ptr(), &overflow);
  if (baht == -1 && PyErr_Occurred()) throw py::error_already_set();
  if (overflow != 0) return overflow < 0 ? -too_many_satang : too_many_satang;
  if (baht <= -too_many_satang / satang_per_baht) return -too_many_satang;
  if (baht >= too_many_satang / satang_per_baht) return too_many_satang;
  return baht * satang_per_baht;
}

[[noreturn]] void refuse_type(py::handle value) {
  throw py::type_error("an amount is a str, an int, a float or a Decimal, not " +
                       std::string(py::str(py::type::handle_of(value).attr("__name__"))));
}

}  // namespace

Utf8::Utf8(py::handle text) {
  Py_ssize_t size = 0;
  if (const char* utf8 = PyUnicode_AsUTF8AndSize(text.ptr(), &size)) {
    borrowed_ = std::string_view(utf8, static_cast<std::size_t>(size));
    return;
  }
  PyErr_Clear();
  const Py_ssize_t length = PyUnicode_GET_LENGTH(text.ptr());
  copy_.reserve(static_cast<std::size_t>(length) * 3);
  for (Py_ssize_t at = 0; at < length; ++at)
    append_utf8(copy_, PyUnicode_READ_CHAR(text.ptr(), at));
  copied_ = true;
}

Amount::Amount(py::handle value) {
  PyObject* object = value.ptr();
  if (PyUnicode_Check(object)) {
    text_ = Utf8(value);
  } else if (PyFloat_Check(object)) {
    kind_ = Kind::number;
    number_ = PyFloat_AS_DOUBLE(object);
  } else if (PyBool_Check(object)) {
    refuse_type(value);
  } else if (PyLong_Check(object)) {
    kind_ = Kind::satang;
    satang_ = satang_of(value);
  } else if (const int is_decimal = PyObject_IsInstance(object, host().decimal.ptr())) {
    if (is_decimal < 0) throw py::error_already_set();
    // Most Decimals write themselves as plain figures (1250.50); those written with an
    // exponent, and NaN and the infinities, are turned into figures or a float by the
    // Python helper, which takes twice as long (1196 ns a call against 600).
    figures_ = py::str(value).cast<std::string>();
    if (figures_.find_first_of("EeNnIi") == std::string::npos) {
      kind_ = Kind::figures;
      return;
    }
    const py::object figures = host().decimal_figures(value);
    if (PyFloat_Check(figures.ptr())) {
      kind_ = Kind::number;
      number_ = PyFloat_AS_DOUBLE(figures.ptr());
    } else {
      kind_ = Kind::figures;
      figures_ = figures.cast<std::string>();
    }
  } else if (PyIndex_Check(object)) {
    kind_ = Kind::satang;
    satang_ = satang_of(value);
  } else {
    refuse_type(value);
  }
}

baht_status Amount::read(int style, int strictness, char* out, std::size_t out_size,
                         baht_reading& reading) const {
  switch (kind_) {
    case Kind::typed:
      return baht_read_text(text_.view().data(), text_.view().size(), style, strictness, out,
                            out_size, &reading);
    case Kind::figures:
      return baht_read_text(figures_.data(), figures_.size(), style, strictness, out, out_size,
                            &reading);
    case Kind::satang:
      return baht_read_satang(satang_, style, out, out_size, &reading);
    case Kind::number:
      break;
  }
  return baht_read_double(number_, style, out, out_size, &reading);
}

bool Amount::check_figures(std::string& figures, baht_status& status) const {
  if (kind_ == Kind::typed) {
    figures.assign(text_.view());
    return true;
  }
  if (kind_ == Kind::figures) {
    figures = figures_;
    return true;
  }
  // A number's own figures, rounded to the satang as it reads: read in the style that
  // reads every amount, negative ones too, as the check reads its figures.
  baht_reading reading{};
  reading.struct_size = sizeof reading;
  status = read(BAHT_STYLE_SPREADSHEET, BAHT_STRICT, nullptr, 0, reading);
  figures = reading.figures;
  return status == BAHT_OK;
}

}  // namespace bahtreader
