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

// The index in the vocabulary of `entry`, a word of it. The engine's entries are views
// of the vocabulary's own words, so each is found by where it is, and only a copy by
// its code units: found by their code units alone, the words made a call of
// BM_c_spoken_words_lines take 279 ns rather than 199.
unsigned char word_index(std::u16string_view entry) {
  for (std::size_t k = 0; k < words::all.size(); ++k) {
    if (words::all[k].data() == entry.data()) return static_cast<unsigned char>(k);
  }
  return static_cast<unsigned char>(std::find(words::all.begin(), words::all.end(), entry) -
                                    words::all.begin());
}

}  // namespace
}  // namespace baht::c

using namespace baht;
using namespace baht::c;

baht_status baht_read_words(const char* text, size_t text_size, baht_words_reading* result) {
  return guarded([&] {
    if (!given(text, text_size) || !usable(result)) return BAHT_ERROR_ARGUMENT;
    return read_words(view(text, text_size), *result);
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
      if (!entry.empty()) result.words[result.count++] = word_index(entry);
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
    baht_reading said{};
    const baht_status figures_status =
        read_figures(view(figures, figures_size), Style::spreadsheet, *read_strictness, said);
    baht_words_reading written{};
    const baht_status words_status = read_words(view(words, words_size), written);
    baht_check_result check{};
    check.figures_status = figures_status;
    check.figures = said.amount;
    check.figures_position = said.position;
    check.words_status = words_status;
    check.words = written.amount;
    check.words_position = written.position;
    check.words_length = written.length;
    // Zero is the same amount whatever its sign.
    check.same = figures_status == BAHT_OK && words_status == BAHT_OK &&
                         same_amount(*exact_amount(said.amount), *exact_amount(written.amount))
                     ? 1
                     : 0;
    store(result, check);
    return figures_status != BAHT_OK ? figures_status : words_status;
  });
}
