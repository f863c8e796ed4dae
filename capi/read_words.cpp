// The functions of baht.h that read an amount in words, give the words an amount is
// spoken in, and check words against figures.

#include <algorithm>
#include <string>

#include "baht/amount.h"
#include "baht/baht.h"
#include "baht/spoken_words.h"
#include "baht/vocabulary.h"
#include "c_values.h"
#include "readers.h"

namespace baht::c {
namespace {

// A word's index fits the list's bytes, and a reading's words its slots.
static_assert(words::all.size() <= 255);
static_assert(SpokenWords::slot_count <= BAHT_WORDS_MAX);

}  // namespace
}  // namespace baht::c

using namespace baht;
using namespace baht::c;

baht_status baht_read_words(const char* text, size_t text_size, baht_words_reading* result) {
  return guarded([&] {
    if (!given(text, text_size) || !usable(result)) return BAHT_ERROR_ARGUMENT;
    const WordsRead read = read_words(view(text, text_size));
    store(result, read.result);
    return read.status;
  });
}

baht_status baht_spoken_words_of(const baht_amount* amount, baht_spoken_words* words) {
  return guarded([&] {
    const auto exact = amount != nullptr ? exact_amount(*amount) : std::nullopt;
    if (!exact || !usable(words)) return BAHT_ERROR_ARGUMENT;
    // What is spoken is the program's reading of the amount, which the amount box
    // gives for its figures; a negative amount it does not read.
    char figures[BAHT_FIGURES_SIZE];
    write_plain_figures(*exact, figures);
    SpokenWords spoken;
    std::string text;
    readamount(figures, spoken, text, Style::shown);
    baht_spoken_words result{};
    for (const std::u16string_view entry : spoken.entries()) {
      if (entry.empty()) continue;
      const auto word = std::find(words::all.begin(), words::all.end(), entry);
      result.words[result.count++] = static_cast<unsigned char>(word - words::all.begin());
    }
    store(words, result);
    return BAHT_OK;
  });
}

baht_status baht_check(const char* figures, size_t figures_size, const char* words,
                       size_t words_size, int strictness, baht_check_result* result) {
  return guarded([&] {
    const auto read_strictness = strictness_of(strictness);
    if (!given(figures, figures_size) || !given(words, words_size) || !usable(result) ||
        !read_strictness) {
      return BAHT_ERROR_ARGUMENT;
    }
    // The spreadsheet style reads every amount, negative ones too.
    const FiguresRead said =
        read_figures(view(figures, figures_size), Style::spreadsheet, *read_strictness);
    const WordsRead written = read_words(view(words, words_size));
    baht_check_result check{};
    check.figures_status = said.status;
    check.figures = said.result.amount;
    check.figures_position = said.result.position;
    check.words_status = written.status;
    check.words = written.result.amount;
    check.words_position = written.result.position;
    check.words_length = written.result.length;
    const bool both = said.status == BAHT_OK && written.status == BAHT_OK;
    // Zero is the same amount whatever its sign.
    check.same =
        both && same_amount(*exact_amount(check.figures), *exact_amount(check.words)) ? 1 : 0;
    store(result, check);
    if (said.status != BAHT_OK) return said.status;
    return written.status;
  });
}
