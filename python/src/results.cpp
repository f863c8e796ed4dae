// SPDX-License-Identifier: MIT
#include "results.h"

#include <string>

#include "host.h"

namespace bahtreader {
namespace {

// The vocabulary's strings at the spoken words' indices.
py::tuple of_words(const baht_amount& amount, const std::vector<py::str>& vocabulary) {
  baht_spoken_words spoken{};
  spoken.struct_size = sizeof spoken;
  if (baht_spoken_words_of(&amount, &spoken) != BAHT_OK) {
    throw std::runtime_error("the C interface refused the amount it read");
  }
  py::tuple words(spoken.count);
  for (std::size_t at = 0; at < spoken.count; ++at) words[at] = vocabulary.at(spoken.words[at]);
  return words;
}

py::tuple styles_of(unsigned bits) {
  py::list styles;
  const std::vector<py::object>& all = host().styles;
  for (std::size_t style = 0; style < all.size(); ++style) {
    if (bits & 1u << style) styles.append(all[style]);
  }
  return py::tuple(styles);
}

}  // namespace

AmountRead::AmountRead(const baht_amount& amount) : amount_(amount) {}

std::string AmountRead::plain() const {
  std::string figures = amount_.negative ? "-" : "";
  figures += amount_.baht;
  figures += '.';
  figures += static_cast<char>('0' + amount_.satang / 10);
  figures += static_cast<char>('0' + amount_.satang % 10);
  return figures;
}

py::object AmountRead::decimal() const {
  return host().decimal(plain());
}

py::str AmountRead::figures() const {
  char grouped[BAHT_FIGURES_SIZE];
  if (baht_figures(&amount_, grouped, sizeof grouped, nullptr) != BAHT_OK) {
    throw std::runtime_error("the C interface refused the amount it read");
  }
  return py::str(grouped);
}

py::tuple AmountRead::words() const {
  return of_words(amount_, host().words);
}

py::tuple AmountRead::clips() const {
  return of_words(amount_, host().clips);
}

void define_results(py::module_& module) {
  py::class_<Reading>(module, "Reading", R"(An amount in figures, read: what read() gives.

str(reading) is its text. Two readings are equal when their text, style and amount are.)")
      .def_readonly("text", &Reading::text, "The reading, in its style: 'ยี่สิบเอ็ดบาทห้าสิบสตางค์'.")
      .def_property_readonly(
          "style", [](const Reading& reading) { return host().styles.at(reading.style); },
          "The Style it is written in.")
      .def_property_readonly(
          "amount", [](const Reading& reading) { return reading.amount.decimal(); },
          "The amount read, rounded to the satang, as a Decimal: Decimal('21.50'). Negative "
          "only in the styles that read a negative amount; zero may keep its sign "
          "(Decimal('-0.00') for -0.004 in the spreadsheet style).")
      .def_property_readonly(
          "figures", [](const Reading& reading) { return reading.amount.figures(); },
          "The amount read, in figures grouped by commas: '1,250.50'.")
      .def_property_readonly(
          "words", [](const Reading& reading) { return reading.amount.words(); },
          "The Thai words the reading is spoken in, in order, whatever its style: ('ยี่', "
          "'สิบ', 'เอ็ด', 'บาท', …); () for a negative amount, which is not spoken.")
      .def_property_readonly(
          "clips", [](const Reading& reading) { return reading.amount.clips(); },
          "The name of the recorded clip of each of words, in order: ('x20', 'x10', 'x01', "
          "'xbaht', …), the files NAME.wav among Baht Reader's clips.")
      .def("__str__", [](const Reading& reading) { return reading.text; })
      .def("__repr__",
           [](const Reading& reading) {
             return "Reading(" + std::string(py::repr(reading.text)) + ", amount=Decimal('" +
                    reading.amount.plain() +
                    "'), style=" + std::string(py::repr(host().styles.at(reading.style))) + ")";
           })
      .def("__eq__",
           [](const Reading& reading, py::handle other) -> py::object {
             if (!py::isinstance<Reading>(other))
               return py::reinterpret_borrow<py::object>(Py_NotImplemented);
             const auto& that = other.cast<const Reading&>();
             return py::bool_(reading.style == that.style && reading.text.equal(that.text) &&
                              reading.amount.plain() == that.amount.plain());
           })
      .def("__hash__", [](const Reading& reading) {
        return py::hash(py::make_tuple(reading.text, reading.style, reading.amount.plain()));
      });

  py::class_<WordsReading>(module, "WordsReading",
                           R"(An amount in Thai words, read back: what read_words() gives.)")
      .def_property_readonly(
          "amount", [](const WordsReading& read) { return read.amount.decimal(); },
          "The amount the words say, as a Decimal: Decimal('101.00'), Decimal('-0.50'); "
          "ลบศูนย์บาทถ้วน is Decimal('-0.00').")
      .def_property_readonly(
          "figures", [](const WordsReading& read) { return read.amount.figures(); },
          "The amount in figures grouped by commas, as baht-words --words prints it: "
          "'1,500,000.00'.")
      .def_property_readonly(
          "styles", [](const WordsReading& read) { return styles_of(read.styles); },
          "The styles that write exactly this text for this amount, in the order of Style: "
          "() for a form only people write. Never Style.ENGLISH: only Thai words are read.")
      .def_property_readonly(
          "words", [](const WordsReading& read) { return read.amount.words(); },
          "The Thai words the amount is spoken in, as the program speaks it.")
      .def_property_readonly(
          "clips", [](const WordsReading& read) { return read.amount.clips(); },
          "The name of the clip of each of words, in order.")
      .def("__repr__", [](const WordsReading& read) {
        return "WordsReading(amount=Decimal('" + read.amount.plain() +
               "'), styles=" + std::string(py::repr(styles_of(read.styles))) + ")";
      });
}

}  // namespace bahtreader
