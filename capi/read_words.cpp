// The functions of baht.h that read an amount in words, give the words an amount is
// spoken in, and check words against figures.

#include <cstddef>
#include <cstdint>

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
    return read_words(view(text, text_size), *result);
  });
}

baht_status baht_spoken_words_of(const baht_amount* amount, baht_spoken_words* words) {
  return guarded([&] {
    const auto exact = amount != nullptr ? exact_amount(*amount) : std::nullopt;
    if (!exact || !usable(words)) return BAHT_ERROR_ARGUMENT;
    // What is spoken is the program's reading of the amount, which the amount box
    // gives for its figures; a negative amount it does not read. Each word's number is
    // its index in the vocabulary, but for the empty entries' 0.
    SpokenWords spoken;
    writeamount(*exact, spoken);
    baht_spoken_words result{};
    // The count is kept here: the words are bytes, whose stores may alias it.
    std::size_t count = 0;
    for (const std::uint8_t number : spoken.entry_numbers()) {
      if (number != 0) result.words[count++] = static_cast<unsigned char>(number - 1);
    }
    result.count = count;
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
    baht_check_result check{};
    const baht_status figures_status = read_figures(view(figures, figures_size), *read_strictness,
                                                    check.figures, check.figures_position);
    baht_words_reading written{};
    const baht_status words_status = read_words(view(words, words_size), written, Styles::unsought);
    check.figures_status = figures_status;
    check.words_status = words_status;
    check.words = written.amount;
    check.words_position = written.position;
    check.words_length = written.length;
    // Zero is the same amount whatever its sign.
    check.same = figures_status == BAHT_OK && words_status == BAHT_OK &&
                         same_amount(*exact_amount(check.figures), *exact_amount(written.amount))
                     ? 1
                     : 0;
    store(result, check);
    return figures_status != BAHT_OK ? figures_status : words_status;
  });
}
