#include "functions.h"

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include <baht/calc/NoReadingException.hpp>
#include <com/sun/star/beans/NamedValue.hpp>
#include <com/sun/star/configuration/theDefaultProvider.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/lang/IllegalArgumentException.hpp>
#include <cppuhelper/supportsservice.hxx>
#include <rtl/ustring.hxx>

#include "baht/baht.h"
#include "function_texts.h"
#include "uno_text.h"

namespace baht::calc {
namespace {

namespace beans = ::com::sun::star::beans;
namespace configuration = ::com::sun::star::configuration;
namespace container = ::com::sun::star::container;
using rtl::OUString;

[[noreturn]] void refuse(const char* why, sal_Int16 argument) {
  throw lang::IllegalArgumentException(OUString::createFromAscii(why), {}, argument);
}

// One cell of an argument; a text is converted into `utf8`, which the cell views.
Cell cell_of(const uno::Any& value, std::string& utf8) {
  switch (value.getValueTypeClass()) {
    case uno::TypeClass_VOID:
      return std::monostate{};
    case uno::TypeClass_DOUBLE:
      return *static_cast<const double*>(value.getValue());
    case uno::TypeClass_BOOLEAN:
      return *static_cast<const sal_Bool*>(value.getValue()) ? 1.0 : 0.0;
    case uno::TypeClass_STRING:
      utf8_of(*static_cast<const OUString*>(value.getValue()), utf8);
      return std::string_view(utf8);
    default:
      refuse("a cell holds neither a number nor a text", 0);
  }
}

// Calc keeps an error among the values of a matrix as a NaN whose low bits are the
// error's code, and 519 is #VALUE!: the error a single cell's NoReadingException
// shows, for a cell of an array formula.
const double value_error = std::bit_cast<double>(std::uint64_t{0x7FF8000000000000} | 519);

uno::Any any_of(const Result& result) {
  if (const auto* text = std::get_if<std::string>(&result)) return uno::Any(uno_text(*text));
  if (const double* number = std::get_if<double>(&result)) return uno::Any(*number);
  return uno::Any(value_error);
}

uno::Any single(const Result& result) {
  if (const auto* none = std::get_if<NoResult>(&result)) {
    throw NoReadingException(
        OUString::createFromAscii(baht_reason_text(none->status, BAHT_ENGLISH)), {});
  }
  return any_of(result);
}

// The rows of an array argument, or null for a single value.
const Cells* rows_of(const uno::Any& argument) {
  if (argument.getValueTypeClass() != uno::TypeClass_SEQUENCE ||
      argument.getValueType() != cppu::UnoType<Cells>::get()) {
    return nullptr;
  }
  return static_cast<const Cells*>(argument.getValue());
}

// The one value of an argument that is a single value or an array of one, or null.
const uno::Any* single_of(const uno::Any& argument) {
  const Cells* rows = rows_of(argument);
  if (rows == nullptr) return &argument;
  if (rows->getLength() == 1 && (*rows)[0].getLength() == 1) return &(*rows)[0][0];
  return nullptr;
}

// `read` (a Result of a cell's Any) for each cell of `argument`: one result for a
// single value, an array of the same shape for a range.
template <class Read>
uno::Any for_each_cell(const uno::Any& argument, sal_Int16 position, Read read) {
  if (!argument.hasValue()) refuse("a value is missing", position);
  if (const uno::Any* value = single_of(argument)) return single(read(*value));
  const Cells& cells = *rows_of(argument);
  if (cells.getLength() == 0) refuse("an empty array", position);
  Cells results(cells.getLength());
  uno::Sequence<uno::Any>* result_rows = results.getArray();
  for (sal_Int32 row = 0; row < cells.getLength(); ++row) {
    const uno::Sequence<uno::Any>& values = cells[row];
    uno::Sequence<uno::Any> out(values.getLength());
    uno::Any* out_values = out.getArray();
    for (sal_Int32 column = 0; column < values.getLength(); ++column) {
      out_values[column] = any_of(read(values[column]));
    }
    result_rows[row] = out;
  }
  return uno::Any(results);
}

// The style or reading an optional argument names: the spreadsheet style where it is
// left out or empty; reading_as_words for "words" where `words` allows it.
int reading_named(const uno::Any& name, bool words, sal_Int16 argument) {
  if (!name.hasValue()) return BAHT_STYLE_SPREADSHEET;
  OUString text;
  if (!(name >>= text)) refuse("the style is not a text", argument);
  std::string typed;
  utf8_of(text, typed);
  if (typed.empty()) return BAHT_STYLE_SPREADSHEET;
  if (const auto style = style_named(typed)) return *style;
  if (words && text.equalsIgnoreAsciiCaseAscii(words_reading_name.data())) return reading_as_words;
  refuse("an unknown style", argument);
}

// The language LibreOffice settled on for its interface when it started, as it keeps
// it in its configuration.
Language interface_language(const uno::Reference<uno::XComponentContext>& context) {
  try {
    const auto provider = configuration::theDefaultProvider::get(context);
    uno::Sequence<uno::Any> arguments(1);
    arguments.getArray()[0] <<=
        beans::NamedValue("nodepath", uno::Any(OUString("/org.openoffice.Setup/L10N")));
    const uno::Reference<container::XNameAccess> settings(
        provider->createInstanceWithArguments("com.sun.star.configuration.ConfigurationAccess",
                                              arguments),
        uno::UNO_QUERY_THROW);
    OUString locale;
    settings->getByName("ooLocale") >>= locale;
    return locale == "th" || locale.startsWith("th-") ? Language::thai : Language::english;
  } catch (const uno::Exception&) {
    return Language::english;
  }
}

const FunctionTexts* function_named(const OUString& programmatic) {
  for (const FunctionTexts& function : function_texts) {
    if (programmatic.equalsAscii(function.programmatic.data())) return &function;
  }
  return nullptr;
}

const ArgumentTexts* argument_of(const OUString& programmatic, sal_Int32 argument) {
  const FunctionTexts* function = function_named(programmatic);
  if (function == nullptr || argument < 0 ||
      static_cast<std::size_t>(argument) >= function->argument_count) {
    return nullptr;
  }
  return &function->arguments[static_cast<std::size_t>(argument)];
}

}  // namespace

Functions::Functions(const uno::Reference<uno::XComponentContext>& context)
    : interface_language_(interface_language(context)) {}

uno::Any Functions::bahtWords(const uno::Any& amount, const uno::Any& style_name) {
  const int style = reading_named(style_name, false, 1);
  return for_each_cell(amount, 0, [style](const uno::Any& value) {
    std::string utf8;
    return words_of(cell_of(value, utf8), style);
  });
}

uno::Any Functions::bahtValue(const uno::Any& words) {
  return for_each_cell(words, 0, [](const uno::Any& value) {
    std::string utf8;
    return value_of(cell_of(value, utf8));
  });
}

uno::Any Functions::bahtCheck(const uno::Any& figures, const uno::Any& words) {
  const auto agree = [](const uno::Any& figure, const uno::Any& word) {
    std::string figure_utf8;
    std::string word_utf8;
    return Result(same_amount(cell_of(figure, figure_utf8), cell_of(word, word_utf8)) ? 1.0 : 0.0);
  };
  if (!words.hasValue()) refuse("a value is missing", 1);
  // A single value on either side is checked against each cell of the other.
  if (const uno::Any* word = single_of(words)) {
    return for_each_cell(figures, 0, [&](const uno::Any& figure) { return agree(figure, *word); });
  }
  if (const uno::Any* figure = single_of(figures)) {
    return for_each_cell(words, 1, [&](const uno::Any& word) { return agree(*figure, word); });
  }
  const Cells& figure_rows = *rows_of(figures);
  const Cells& word_rows = *rows_of(words);
  bool same_shape = figure_rows.getLength() == word_rows.getLength();
  for (sal_Int32 row = 0; same_shape && row < figure_rows.getLength(); ++row) {
    same_shape = figure_rows[row].getLength() == word_rows[row].getLength();
  }
  if (!same_shape) refuse("the figures and the words are ranges of different shapes", 1);
  // The cells of the words are reached in step with the figures'.
  sal_Int32 row = 0;
  sal_Int32 column = 0;
  return for_each_cell(figures, 0, [&](const uno::Any& figure) {
    const Result result = agree(figure, word_rows[row][column]);
    if (++column == word_rows[row].getLength()) {
      column = 0;
      ++row;
    }
    return result;
  });
}

uno::Any Functions::bahtReason(const uno::Any& value, const uno::Any& reading_name) {
  const int reading = reading_named(reading_name, true, 1);
  const Language language = interface_language_;
  return for_each_cell(value, 0, [reading, language](const uno::Any& cell) {
    std::string utf8;
    return Result(reason_of(cell_of(cell, utf8), reading, language));
  });
}

OUString Functions::getProgrammaticFuntionName(const OUString& display) {
  for (const FunctionTexts& function : function_texts) {
    if (display.equalsIgnoreAsciiCaseAscii(function.display.data())) {
      return uno_text(function.programmatic);
    }
  }
  return {};
}

OUString Functions::getDisplayFunctionName(const OUString& programmatic) {
  const FunctionTexts* function = function_named(programmatic);
  return function != nullptr ? uno_text(function->display) : OUString();
}

OUString Functions::getFunctionDescription(const OUString& programmatic) {
  const FunctionTexts* function = function_named(programmatic);
  return function != nullptr ? uno_text(function->description.in(language_.load())) : OUString();
}

OUString Functions::getDisplayArgumentName(const OUString& programmatic, sal_Int32 argument) {
  const ArgumentTexts* texts = argument_of(programmatic, argument);
  return texts != nullptr ? uno_text(texts->name.in(language_.load())) : OUString();
}

OUString Functions::getArgumentDescription(const OUString& programmatic, sal_Int32 argument) {
  const ArgumentTexts* texts = argument_of(programmatic, argument);
  return texts != nullptr ? uno_text(texts->description.in(language_.load())) : OUString();
}

OUString Functions::getProgrammaticCategoryName(const OUString&) {
  return uno_text(category);
}

OUString Functions::getDisplayCategoryName(const OUString&) {
  return uno_text(category_name.in(language_.load()));
}

void Functions::setLocale(const lang::Locale& locale) {
  const std::lock_guard lock(locale_mutex_);
  locale_ = locale;
  language_ = locale.Language.equalsAscii("th") ? Language::thai : Language::english;
}

lang::Locale Functions::getLocale() {
  const std::lock_guard lock(locale_mutex_);
  return locale_;
}

OUString Functions::getServiceName() {
  return OUString::createFromAscii(service_name);
}

OUString Functions::getImplementationName() {
  return OUString::createFromAscii(implementation_name);
}

sal_Bool Functions::supportsService(const OUString& name) {
  return cppu::supportsService(this, name);
}

uno::Sequence<OUString> Functions::getSupportedServiceNames() {
  return supported_service_names();
}

uno::Sequence<OUString> supported_service_names() {
  uno::Sequence<OUString> names(2);
  names.getArray()[0] = OUString::createFromAscii(service_name);
  names.getArray()[1] = OUString::createFromAscii(addin_service_name);
  return names;
}

}  // namespace baht::calc
