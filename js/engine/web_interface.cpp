// The functions of web_interface.h. The readings of many amounts are made by the
// engine's own reader of UTF-16 text, the one the window uses, with its buffers kept
// from one amount to the next: the same reading baht_read_text gives in UTF-8, but
// without the UTF-8 that the JavaScript would encode and decode (Node 20 decodes Thai
// from UTF-8 at 9.6 ns a character, from UTF-16 at 1.5), and without the allocation
// and the figures of each, which a caller asks for one amount at a time. Read so, the
// benchmark's amounts take 110 ns each in Node, against 300 through the C interface.
// Everything else goes through the C interface.

#include "web_interface.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "baht/amount.h"
#include "baht/read_back.h"
#include "baht/utf8.h"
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
  // The amounts' room, in 4-byte units so that the ends are aligned.
  std::vector<std::uint32_t> room;
  std::uint32_t room_count = 0;
  std::uint32_t room_text = 0;
  // The answers' text, grown but never shrunk, and what each reading is built in.
  std::vector<char16_t> text;
  std::u16string reading;
  baht::SpokenWords spoken_words;
  std::vector<bahtweb_answer> answers;
  bahtweb_answers header{};
  // A text of the room in UTF-8, for the C interface.
  std::string utf8;
  bahtweb_words_answer words_answer{};
  bahtweb_check_answer check_answer{};
  bahtweb_details details{};

  const std::uint32_t* ends() const { return room.data(); }
  const char16_t* texts() const { return reinterpret_cast<const char16_t*>(ends() + room_count); }
  const std::uint8_t* kinds() const {
    return reinterpret_cast<const std::uint8_t*>(texts() + room_text);
  }
  // The strictness amount k is read in, where the call's is `strictness`.
  int strictness_of(std::uint32_t k, int strictness) const {
    return kinds()[k] == BAHTWEB_NUMBER ? BAHT_LENIENT : strictness;
  }
  std::u16string_view text_of(std::uint32_t k) const {
    const std::uint32_t start = k == 0 ? 0 : ends()[k - 1];
    return {texts() + start, ends()[k] - start};
  }
  // Text k in UTF-8, each lone surrogate as U+FFFD: in `utf8`, which it replaces.
  std::string_view utf8_of(std::uint32_t k) {
    utf8.clear();
    baht::utf16_to_utf8(text_of(k), utf8);
    return utf8;
  }
};

bahtweb_batch* bahtweb_batch_new(void) {
  return new bahtweb_batch;
}

uint8_t* bahtweb_batch_input(bahtweb_batch* batch, uint32_t count, uint32_t text_size) {
  const std::size_t bytes = std::size_t{count} * (sizeof(std::uint32_t) + 1) +
                            std::size_t{text_size} * sizeof(char16_t);
  batch->room.resize(bytes / sizeof(std::uint32_t) + 1);
  batch->room_count = count;
  batch->room_text = text_size;
  return reinterpret_cast<std::uint8_t*>(batch->room.data());
}

const bahtweb_answers* bahtweb_batch_read(bahtweb_batch* batch, uint32_t count, int style,
                                          int strictness) {
  if (!valid(style, strictness)) return nullptr;
  batch->answers.resize(count);
  std::size_t used = 0;
  for (std::uint32_t k = 0; k < count; ++k) {
    bahtweb_answer& answer = batch->answers[k];
    answer = {BAHT_OK, static_cast<std::uint32_t>(used), 0};
    const std::uint8_t kind = batch->kinds()[k];
    if (kind == BAHTWEB_NOT_A_NUMBER || kind == BAHTWEB_INFINITE) {
      answer.status = kind == BAHTWEB_INFINITE ? BAHT_INFINITE : BAHT_NOT_A_NUMBER;
      continue;
    }
    const std::u16string_view typed = batch->text_of(k);
    const auto read_style = static_cast<baht::Style>(style);
    const auto read_strictness = static_cast<baht::Strictness>(batch->strictness_of(k, strictness));
    const baht::NoReading why =
        baht::readamount(typed, batch->spoken_words, batch->reading, read_style, read_strictness);
    if (why != baht::NoReading::none) {
      answer.status = baht::c::status_of(why);
      // Where a text stops being an amount is asked of the reader that tells it.
      if (why == baht::NoReading::not_whole || why == baht::NoReading::no_start) {
        answer.position = static_cast<std::uint32_t>(
            baht::reading_of(typed, read_style, read_strictness).position);
      }
      continue;
    }
    if (batch->reading.empty()) {
      answer.status = BAHT_NOTHING;
      continue;
    }
    const std::size_t needed = used + batch->reading.size();
    if (batch->text.size() < needed) batch->text.resize(2 * needed);
    std::memcpy(batch->text.data() + used, batch->reading.data(),
                batch->reading.size() * sizeof(char16_t));
    used = needed;
    answer.reading_end = static_cast<std::uint32_t>(used);
  }
  batch->header = {reinterpret_cast<const std::uint16_t*>(batch->text.data()),
                   static_cast<std::uint32_t>(used), batch->answers.data()};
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
  const std::string_view text = batch->utf8_of(0);
  const int read_strictness = batch->strictness_of(0, strictness);
  details.status =
      baht_read_text(text.data(), text.size(), style, read_strictness, nullptr, 0, &reading);
  if (details.status != BAHT_OK) return &details;
  // Counted in the UTF-16 text, where the C interface counts in UTF-8.
  details.read_length = static_cast<std::uint32_t>(
      baht::readfigures(batch->text_of(0), static_cast<baht::Strictness>(read_strictness))
          .read_length);
  std::memcpy(details.figures, reading.figures, sizeof details.figures);
  baht_spoken_words spoken{};
  spoken.struct_size = sizeof spoken;
  baht_spoken_words_of(&reading.amount, &spoken);
  details.count = static_cast<std::uint32_t>(spoken.count);
  std::memcpy(details.words, spoken.words, spoken.count);
  return &details;
}

const bahtweb_words_answer* bahtweb_read_words(bahtweb_batch* batch) {
  const std::string_view text = batch->utf8_of(0);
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
  const std::string figures{batch->utf8_of(0)};
  const std::string_view words = batch->utf8_of(1);
  baht_check_result result{};
  result.struct_size = sizeof result;
  bahtweb_check_answer& answer = batch->check_answer;
  answer = {};
  answer.status = baht_check(figures.data(), figures.size(), words.data(), words.size(),
                             strictness, &result);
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
