// SPDX-License-Identifier: MIT
// bahtreader._core: the functions of bahtreader, over the engine's C interface. Each
// takes its Python values while it holds the GIL, lets go of it while the engine
// reads (the engine has no global state, so threads read at once), and takes it back
// to hand out the answer.

#include <pybind11/pybind11.h>

#include <memory>
#include <string>
#include <vector>

#include "amounts.h"
#include "baht/baht.h"
#include "errors.h"
#include "host.h"
#include "results.h"

namespace bahtreader {
namespace {

int strictness_of(bool strict) {
  return strict ? BAHT_STRICT : BAHT_LENIENT;
}

// The error of a reading of figures: for a str, with where it stops being read.
py::object reading_error(baht_status status, const baht_position& position, const Amount& amount,
                         py::handle value, std::optional<std::size_t> index = std::nullopt) {
  const py::handle text = amount.typed() ? value : py::none();
  return error_of(status, text, figures_place(status, position), index);
}

py::object read(py::handle value, py::handle style, bool strict) {
  const int style_read = style_value(style);
  const Amount amount(value);
  char text[BAHT_READING_SIZE];
  baht_reading reading{};
  reading.struct_size = sizeof reading;
  baht_status status;
  {
    py::gil_scoped_release unlocked;
    status = amount.read(style_read, strictness_of(strict), text, sizeof text, reading);
  }
  if (status != BAHT_OK) raise(reading_error(status, reading.position, amount, value));
  return py::cast(
      Reading{py::str(text, reading.text_size - 1), style_read, AmountRead(reading.amount)});
}

// What read_many does with an amount that has no reading: raise, or give None for it.
bool raises(py::handle errors) {
  if (PyUnicode_Check(errors.ptr())) {
    const std::string mode = py::str(errors);
    if (mode == "raise") return true;
    if (mode == "none") return false;
  }
  throw py::value_error("errors must be 'raise' or 'none', not " + std::string(py::repr(errors)));
}

// The amounts read_many takes from the iterable at a time: read while the GIL is
// released, then handed out, in a buffer that stays in the cache. Reading the whole
// iterable first and every reading into one growing buffer spent more time on
// faulting in its fresh pages than the engine spent reading: 443 ns an amount against
// 100 ns for the engine's own call.
constexpr std::size_t chunk_size = 256;

py::list read_many(py::handle values, py::handle style, bool strict, py::handle errors) {
  const int style_read = style_value(style);
  const int strictness = strictness_of(strict);
  const bool raise_first = raises(errors);

  struct Outcome {
    baht_status status;
    std::size_t size;
    baht_position position;
  };
  // The amounts of a chunk, the values they were made from (which hold their texts),
  // and what the engine read of them, each reading in its own slot of `texts`.
  std::vector<py::object> kept;
  std::vector<Amount> amounts;
  kept.reserve(chunk_size);
  amounts.reserve(chunk_size);
  std::vector<Outcome> outcomes(chunk_size);
  const std::unique_ptr<char[]> texts(new char[chunk_size * BAHT_READING_SIZE]);

  py::list readings;
  std::size_t first = 0;  // the index of the chunk's first amount
  py::iterator next = py::iter(values);
  while (next != py::iterator::sentinel()) {
    kept.clear();
    amounts.clear();
    for (; amounts.size() < chunk_size && next != py::iterator::sentinel(); ++next) {
      kept.push_back(py::reinterpret_borrow<py::object>(*next));
      try {
        amounts.emplace_back(kept.back());
      } catch (const py::type_error& error) {
        throw py::type_error("item " + std::to_string(first + amounts.size()) + ": " +
                             error.what());
      }
    }
    std::size_t failed = amounts.size();
    {
      py::gil_scoped_release unlocked;
      for (std::size_t at = 0; at < amounts.size(); ++at) {
        baht_reading reading{};
        reading.struct_size = sizeof reading;
        const baht_status status = amounts[at].read(
            style_read, strictness, &texts[at * BAHT_READING_SIZE], BAHT_READING_SIZE, reading);
        outcomes[at] = {status, reading.text_size - 1, reading.position};
        if (status != BAHT_OK && raise_first) {
          failed = at;
          break;
        }
      }
    }
    if (failed < amounts.size()) {
      raise(reading_error(outcomes[failed].status, outcomes[failed].position, amounts[failed],
                          kept[failed], first + failed));
    }
    for (std::size_t at = 0; at < amounts.size(); ++at) {
      if (outcomes[at].status == BAHT_OK) {
        readings.append(py::str(&texts[at * BAHT_READING_SIZE], outcomes[at].size));
      } else {
        readings.append(py::none());
      }
    }
    first += amounts.size();
  }
  return readings;
}

py::object read_words(py::handle text) {
  if (!PyUnicode_Check(text.ptr())) {
    throw py::type_error("words are a str, not " +
                         std::string(py::str(py::type::handle_of(text).attr("__name__"))));
  }
  const Utf8 words(text);
  baht_words_reading reading{};
  reading.struct_size = sizeof reading;
  baht_status status;
  {
    py::gil_scoped_release unlocked;
    status = baht_read_words(words.view().data(), words.view().size(), &reading);
  }
  if (status != BAHT_OK) {
    raise(error_of(status, text, words_place(status, reading.position, reading.length)));
  }
  return py::cast(WordsReading{AmountRead(reading.amount), reading.styles});
}

py::object check(py::handle figures, py::handle words, bool strict) {
  const Amount said(figures);
  if (!PyUnicode_Check(words.ptr())) {
    throw py::type_error("words are a str, not " +
                         std::string(py::str(py::type::handle_of(words).attr("__name__"))));
  }
  const Utf8 written(words);
  std::string figures_text;
  baht_status number_status = BAHT_OK;
  const bool has_figures = said.check_figures(figures_text, number_status);
  baht_check_result result{};
  result.struct_size = sizeof result;
  {
    py::gil_scoped_release unlocked;
    baht_check(figures_text.data(), figures_text.size(), written.view().data(),
               written.view().size(), strictness_of(strict), &result);
  }
  // A number without a reading is checked as no figures: its own reason stands.
  if (!has_figures) result.figures_status = number_status;
  const auto side = [](baht_status status, const baht_amount& amount) {
    return status == BAHT_OK ? AmountRead(amount).decimal() : py::object(py::none());
  };
  const auto figures_error =
      result.figures_status == BAHT_OK
          ? py::object(py::none())
          : reading_error(result.figures_status, result.figures_position, said, figures);
  const auto words_error =
      result.words_status == BAHT_OK
          ? py::object(py::none())
          : error_of(result.words_status, words,
                     words_place(result.words_status, result.words_position, result.words_length));
  return host().check(result.same != 0, side(result.figures_status, result.figures),
                      side(result.words_status, result.words), figures_error, words_error);
}

}  // namespace
}  // namespace bahtreader

using namespace bahtreader;

PYBIND11_MODULE(_core, module) {
  // Each docstring starts with its own signature, in the form that inspect.signature
  // and help() read.
  py::options options;
  options.disable_function_signatures();
  module.doc() = "The functions of bahtreader, over the reading engine's C interface.";
  start_host();
  define_results(module);
  module.attr("version") = baht_version();

  module.def("read", &bahtreader::read, py::arg("amount"), py::arg("style") = "shown",
             py::kw_only(), py::arg("strict").noconvert() = true,
             R"(read(amount, style='shown', *, strict=True)
--

Reads an amount of money in figures and gives its Reading: the text in the style,
the amount as a Decimal, and the Thai words it is spoken in with their clips.

amount is a str (figures as typed: '1,250.50', '฿ 21.50', '๒๑.๕๐'), an int (baht),
a decimal.Decimal or a float, each read exactly, with the satang rounded half up
from the third place (Decimal('1.125') is 1.13). A float is read as the shortest
decimal that gives it back, written without an exponent, as a spreadsheet shows
its cell: 1e-05 is 0.00001, zero baht, and 0.1 + 0.2 (0.30000000000000004) is
thirty satang. A float holds few amounts exactly (1.005 is 1.00499999999999989...,
shown as 1.005): keep money in Decimal or str.

style is a Style or its name ('shown', 'document', 'spreadsheet', 'english').

strict (the default) reads a str only when all of it is an amount, so that a typo
is refused rather than read as another amount (12abc, 1,5, 1.2.3); strict=False
reads the number it starts with and passes over the rest, as the window does.

Raises BahtError (a ValueError) for an amount without a reading, with its reason
and, for a str, the position in it; TypeError for a value of another type (None,
bytes, list, bool).)");

  module.def("read_many", &bahtreader::read_many, py::arg("amounts"), py::arg("style") = "shown",
             py::kw_only(), py::arg("strict").noconvert() = true, py::arg("errors") = "raise",
             R"(read_many(amounts, style='shown', *, strict=True, errors='raise')
--

Reads many amounts at once and gives the text of each reading, in order, as a list:
what read(amount, style, strict=strict).text gives for each, in one call, several
times faster than a loop over read().

amounts is any iterable of amounts: a list, a generator, a pandas Series, a NumPy
array of objects (or of integers or floats).

errors='raise' raises the BahtError of the first amount without a reading, with its
index in the iterable as .index; errors='none' gives None for each of them instead.
TypeError for a value that is no amount, whatever errors says.)");

  module.def("read_words", &bahtreader::read_words, py::arg("text"),
             R"(read_words(text)
--

Reads an amount written in Thai words back into its exact value, and gives its
WordsReading: the amount as a Decimal, its figures, and the styles that write
exactly this text.

It reads every reading in a Thai style, and the forms people write: a place word
without its หนึ่ง (ร้อยเอ็ด, ล้านบาท), หนึ่ง as well as เอ็ด for a final one, บาท,
บาทถ้วน or บาทตรง, ลบ before a negative amount, blanks between the words, the whole in
parentheses, and a tone mark typed before its vowel.

Raises BahtError for a text that says no amount, with its reason and the position
and length, in code points, of the first word that does not fit.)");

  module.def("check", &bahtreader::check, py::arg("figures"), py::arg("words"), py::kw_only(),
             py::arg("strict").noconvert() = true,
             R"(check(figures, words, *, strict=True)
--

Checks whether an amount's figures and its words say the same amount, as on a
cheque or a voucher, and gives a Check, true when they do.

figures is an amount as read() takes it, read in the spreadsheet style (so that a
negative amount reads), strictly unless strict=False; words a str of Thai words, read
as read_words() reads them. Zero is the same amount whatever its sign. A side without
an amount does not raise: the Check holds its BahtError.)");

  module.def(
      "reason_text",
      [](const std::string& name, bool thai) {
        return std::string(baht_reason_text(status_named(name), thai ? BAHT_THAI : BAHT_ENGLISH));
      },
      py::arg("name"), py::arg("thai") = false,
      R"(reason_text(name, thai=False)
--

What the reason of this value of Reason means, in English or in Thai.)");

  module.def("reason_names", &reason_names, R"(reason_names()
--

The value of the Reason of each of the C interface's reasons.)");
}
