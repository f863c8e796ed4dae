// The functions of web_interface.h. The readings of many amounts are made by the
// engine's reader of figures and its writer of UTF-16, with the buffers kept from one
// amount to the next: the same reading baht_read_text gives, but in the UTF-16 that
// JavaScript makes its strings from (Node 20 decodes Thai from UTF-8 at 9.6 ns a
// character, from UTF-16 at 1.5), and without the allocation and the figures of each,
// which a caller asks for one amount at a time. The texts come in UTF-8, which
// TextEncoder writes into the module's memory at once: laid in as UTF-16 by a loop of
// JavaScript a unit at a time, the benchmark's texts took 233 ns an amount in readMany
// against 209. A number with at most two decimals comes as its count of satang, which
// the module writes and reads itself: through its decimal, which String(number) wrote,
// the benchmark's numbers took 400 ns an amount against 221; one of 2^46 or more comes
// as itself, and the module works out its shortest decimal (shortest_satang.cpp).
// Everything else goes through the C interface.

#include "web_interface.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "baht/amount.h"
#include "baht/read_back.h"
#include "shortest_satang.h"
#include "status_codes.h"

namespace {

// The JavaScript reads these structs by fixed offsets (package/engine.js).
static_assert(sizeof(void*) == 4 && sizeof(std::size_t) == 4);
static_assert(sizeof(bahtweb_answer) == 12 && sizeof(bahtweb_answers) == 12);
static_assert(offsetof(bahtweb_details, figures) == 8 && offsetof(bahtweb_details, words) == 32 &&
              offsetof(bahtweb_details, read_length) == 160);
static_assert(offsetof(bahtweb_words_answer, figures) == 16 &&
              offsetof(bahtweb_words_answer, grouped) == 40);
static_assert(offsetof(bahtweb_check_answer, figures) == 28 &&
              offsetof(bahtweb_check_answer, words) == 52);

// The plain figures of `amount`: "-1234.50".
void write_figures(const baht_amount& amount, char (&out)[BAHT_FIGURES_SIZE]) {
  char* end = out;
  if (amount.negative) *end++ = '-';
  const std::size_t digits = std::strlen(amount.baht);
  std::memcpy(end, amount.baht, digits);
  end += digits;
  *end++ = '.';
  *end++ = static_cast<char>('0' + amount.satang / 10);
  *end++ = static_cast<char>('0' + amount.satang % 10);
  *end = '\0';
}

bool valid(int style, int strictness) {
  return baht_style_name(style) != nullptr &&
         (strictness == BAHT_LENIENT || strictness == BAHT_STRICT);
}

}  // namespace

struct bahtweb_batch {
  // The amounts' room, in 8-byte units so that the satang are aligned, and their texts'.
  std::vector<std::uint64_t> room;
  std::uint32_t room_count = 0;
  std::vector<char> text_room;
  // The answers' text, grown but never shrunk, and room for a reading in UTF-8.
  std::u16string text;
  std::array<char, baht::longest_reading> room_of_reading;
  std::vector<bahtweb_answer> answers;
  bahtweb_answers header{};
  bahtweb_words_answer words_answer{};
  bahtweb_check_answer check_answer{};
  bahtweb_details details{};

  const double* satang() const { return reinterpret_cast<const double*>(room.data()); }
  const std::uint32_t* units() const {
    return reinterpret_cast<const std::uint32_t*>(satang() + room_count);
  }
  const std::uint8_t* kinds() const {
    return reinterpret_cast<const std::uint8_t*>(units() + room_count);
  }
  const char* texts() const { return text_room.data(); }
  // The strictness amount k is read in, where the call's is `strictness`.
  int strictness_of(std::uint32_t k, int strictness) const {
    return kinds()[k] == BAHTWEB_NUMBER ? BAHT_LENIENT : strictness;
  }
  // The text of amount k, which starts at byte `at` of the texts, and moves `at` past it.
  std::string_view text_at(std::uint32_t k, std::size_t& at) const {
    const char* const start = texts() + at;
    std::size_t bytes = 0;
    for (std::uint32_t units_left = units()[k]; units_left > 0; --units_left) {
      // A character of four bytes is two UTF-16 units; the texts are well formed.
      const auto lead = static_cast<unsigned char>(start[bytes]);
      const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
      if (length == 4) --units_left;
      bytes += length;
    }
    at += bytes;
    return {start, bytes};
  }
  // The text of the first amount.
  std::string_view first_text() const {
    std::size_t at = 0;
    return text_at(0, at);
  }
};

namespace {

// The UTF-16 units of `text`, well-formed UTF-8.
std::uint32_t units_in(std::string_view text) {
  std::uint32_t units = 0;
  for (const char byte : text) {
    const auto c = static_cast<unsigned char>(byte);
    units += (c & 0xC0) != 0x80;
    units += c >= 0xF0;
  }
  return units;
}

// The satang that amount k stands for, of kind BAHTWEB_SATANG or BAHTWEB_WIDE_NUMBER:
// fewer than 10^17 in magnitude.
std::int64_t satang_of(const bahtweb_batch& batch, std::uint32_t k) {
  const double value = batch.satang()[k];
  if (batch.kinds()[k] == BAHTWEB_SATANG) return static_cast<std::int64_t>(value);
  const auto magnitude = static_cast<std::int64_t>(bahtweb::shortest_satang(std::fabs(value)));
  return value < 0 ? -magnitude : magnitude;
}

// The amount of `count` satang, fewer than 10^17 in magnitude.
baht::ExactAmount amount_of_satang(std::int64_t count) {
  const std::uint64_t magnitude = count < 0 ? static_cast<std::uint64_t>(-count) : count;
  baht::ExactAmount amount;
  const auto written = std::to_chars(amount.digits.data(),
                                     amount.digits.data() + amount.digits.size(), magnitude / 100);
  amount.length = static_cast<std::uint8_t>(written.ptr - amount.digits.data());
  amount.satang = static_cast<int>(magnitude % 100);
  amount.negative = count < 0;
  return amount;
}

// The length of the shortest decimal of `satang` hundredths, as String(number) writes
// it: the text a number of satang stands for, all of which is read.
std::uint32_t decimal_length(std::int64_t satang) {
  const baht::ExactAmount amount = amount_of_satang(satang);
  const std::uint32_t cents = amount.satang == 0 ? 0 : amount.satang % 10 == 0 ? 2 : 3;
  return amount.negative + amount.length + cents;
}

}  // namespace

bahtweb_batch* bahtweb_batch_new(void) {
  return new bahtweb_batch;
}

uint8_t* bahtweb_batch_input(bahtweb_batch* batch, uint32_t count) {
  const std::size_t bytes = std::size_t{count} * (sizeof(double) + sizeof(std::uint32_t) + 1);
  batch->room.resize(bytes / sizeof(std::uint64_t) + 1);
  batch->room_count = count;
  return reinterpret_cast<std::uint8_t*>(batch->room.data());
}

uint8_t* bahtweb_batch_texts(bahtweb_batch* batch, uint32_t text_size) {
  batch->text_room.resize(std::max<std::size_t>(text_size, 1));
  return reinterpret_cast<std::uint8_t*>(batch->text_room.data());
}

const bahtweb_answers* bahtweb_batch_read(bahtweb_batch* batch, uint32_t count, int style,
                                          int strictness) {
  if (!valid(style, strictness)) return nullptr;
  batch->answers.resize(count);
  batch->text.clear();
  const auto read_style = static_cast<baht::Style>(style);
  std::size_t at = 0;  // where the next text starts
  for (std::uint32_t k = 0; k < count; ++k) {
    bahtweb_answer& answer = batch->answers[k];
    answer = {BAHT_OK, static_cast<std::uint32_t>(batch->text.size()), 0};
    const std::uint8_t kind = batch->kinds()[k];
    const std::string_view typed = batch->text_at(k, at);
    if (kind == BAHTWEB_NOT_A_NUMBER || kind == BAHTWEB_INFINITE) {
      answer.status = kind == BAHTWEB_INFINITE ? BAHT_INFINITE : BAHT_NOT_A_NUMBER;
      continue;
    }
    // The amount of the text, which readamount reads in a style as writeamount writes it.
    baht::ExactAmount amount;
    if (kind == BAHTWEB_SATANG || kind == BAHTWEB_WIDE_NUMBER) {
      amount = amount_of_satang(satang_of(*batch, k));
    } else {
      const auto read_strictness =
          static_cast<baht::Strictness>(batch->strictness_of(k, strictness));
      const baht::FiguresReading figures = baht::readfigures(typed, read_strictness);
      if (figures.nothing) {
        answer.status = BAHT_NOTHING;
        continue;
      }
      if (figures.why != baht::NoReading::none) {
        // The reason is the style's: a negative amount that has none is invalid in a
        // style that reads no negative amount, which the figures alone do not tell.
        const baht::AmountReading<std::string_view> refused =
            baht::reading_of(typed, batch->room_of_reading, read_style, read_strictness);
        answer.status = baht::c::status_of(refused.why);
        answer.position = units_in(typed.substr(0, refused.position));
        continue;
      }
      amount = figures.amount;
    }
    const baht::NoReading why = baht::appendamount(amount, batch->text, read_style);
    if (why != baht::NoReading::none) {
      answer.status = baht::c::status_of(why);
      continue;
    }
    answer.reading_end = static_cast<std::uint32_t>(batch->text.size());
  }
  batch->header = {reinterpret_cast<const std::uint16_t*>(batch->text.data()),
                   static_cast<std::uint32_t>(batch->text.size()), batch->answers.data()};
  return &batch->header;
}

const bahtweb_details* bahtweb_read_details(bahtweb_batch* batch, int style, int strictness) {
  if (!valid(style, strictness)) return nullptr;
  bahtweb_details& details = batch->details;
  details = {};
  baht_reading reading{};
  reading.struct_size = sizeof reading;
  const std::uint8_t kind = batch->kinds()[0];
  if (kind == BAHTWEB_NOT_A_NUMBER || kind == BAHTWEB_INFINITE) {
    details.status = kind == BAHTWEB_INFINITE ? BAHT_INFINITE : BAHT_NOT_A_NUMBER;
    return &details;
  }
  const int read_strictness = batch->strictness_of(0, strictness);
  std::uint32_t read_length = 0;  // in UTF-16 units, where the C interface counts UTF-8
  if (kind == BAHTWEB_SATANG || kind == BAHTWEB_WIDE_NUMBER) {
    const std::int64_t satang = satang_of(*batch, 0);
    details.status = baht_read_satang(satang, style, nullptr, 0, &reading);
    read_length = decimal_length(satang);
  } else {
    const std::string_view text = batch->first_text();
    details.status =
        baht_read_text(text.data(), text.size(), style, read_strictness, nullptr, 0, &reading);
    read_length = units_in(text.substr(
        0, baht::readfigures(text, static_cast<baht::Strictness>(read_strictness)).read_length));
  }
  if (details.status != BAHT_OK) return &details;
  details.read_length = read_length;
  std::memcpy(details.figures, reading.figures, sizeof details.figures);
  baht_spoken_words spoken{};
  spoken.struct_size = sizeof spoken;
  baht_spoken_words_of(&reading.amount, &spoken);
  details.count = static_cast<std::uint32_t>(spoken.count);
  std::memcpy(details.words, spoken.words, spoken.count);
  return &details;
}

const bahtweb_words_answer* bahtweb_read_words(bahtweb_batch* batch) {
  const std::string_view text = batch->first_text();
  baht_words_reading read{};
  read.struct_size = sizeof read;
  bahtweb_words_answer& answer = batch->words_answer;
  answer = {};
  answer.status = baht_read_words(text.data(), text.size(), &read);
  answer.styles = read.styles;
  answer.position = static_cast<std::uint32_t>(read.position.utf16_units);
  answer.length = static_cast<std::uint32_t>(read.length.utf16_units);
  if (answer.status == BAHT_OK) {
    std::memcpy(answer.figures, read.figures, sizeof answer.figures);
    baht_figures(&read.amount, answer.grouped, sizeof answer.grouped, nullptr);
  }
  return &answer;
}

const bahtweb_check_answer* bahtweb_check(bahtweb_batch* batch, int strictness) {
  std::size_t at = 0;
  const std::string_view figures = batch->text_at(0, at);
  const std::string_view words = batch->text_at(1, at);
  baht_check_result result{};
  result.struct_size = sizeof result;
  bahtweb_check_answer& answer = batch->check_answer;
  answer = {};
  answer.status =
      baht_check(figures.data(), figures.size(), words.data(), words.size(), strictness, &result);
  answer.same = result.same;
  answer.figures_status = result.figures_status;
  answer.figures_position = static_cast<std::uint32_t>(result.figures_position.utf16_units);
  answer.words_status = result.words_status;
  answer.words_position = static_cast<std::uint32_t>(result.words_position.utf16_units);
  answer.words_length = static_cast<std::uint32_t>(result.words_length.utf16_units);
  if (result.figures_status == BAHT_OK) write_figures(result.figures, answer.figures);
  if (result.words_status == BAHT_OK) write_figures(result.words, answer.words);
  return &answer;
}
