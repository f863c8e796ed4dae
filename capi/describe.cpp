// The functions of baht.h that describe: an amount's grouped figures, a status's
// text, the vocabulary, the styles' names and the version.

#include <string>

#include "baht/baht.h"
#include "baht/read_back.h"
#include "baht/style.h"
#include "baht/version.h"
#include "baht/vocabulary.h"
#include "c_values.h"
#include "status_codes.h"

namespace baht::c {
namespace {

// The words, clips and names are handed out as C strings: each is a view of a whole
// string literal, so the NUL after it is the literal's own.
template <class Texts>
constexpr bool each_ends_in_nul(const Texts& texts) {
  for (const std::string_view text : texts) {
    if (text.data()[text.size()] != '\0') return false;
  }
  return true;
}
static_assert(each_ends_in_nul(words::all_utf8) && each_ends_in_nul(words::clip_names));
static_assert([] {
  for (const StyleTexts& style : style_texts) {
    if (style.name.data()[style.name.size()] != '\0') return false;
  }
  return true;
}());

}  // namespace
}  // namespace baht::c

using namespace baht;
using namespace baht::c;

baht_status baht_figures(const baht_amount* amount, char* out, size_t out_size, size_t* needed) {
  return guarded([&] {
    const auto exact = amount != nullptr ? exact_amount(*amount) : std::nullopt;
    if (!exact || !given(out, out_size)) return BAHT_ERROR_ARGUMENT;
    std::string figures;
    appendfigures(*exact, figures);
    std::size_t size = 0;
    const baht_status status = deliver(figures, out, out_size, size);
    if (needed != nullptr) *needed = size;
    return status;
  });
}

const char* baht_reason_text(int status, int language) {
  return status_text(status, language == BAHT_THAI ? BAHT_THAI : BAHT_ENGLISH);
}

size_t baht_vocabulary_size(void) {
  return words::all.size();
}

const char* baht_vocabulary_word(size_t index) {
  return index < words::all_utf8.size() ? words::all_utf8[index].data() : nullptr;
}

const char* baht_vocabulary_clip(size_t index) {
  return index < words::clip_names.size() ? words::clip_names[index].data() : nullptr;
}

const char* baht_style_name(int style) {
  const auto found = style_of(style);
  return found ? style_texts[static_cast<std::size_t>(*found)].name.data() : nullptr;
}

const char* baht_version(void) {
  return baht::version;
}

int baht_version_number(void) {
  return BAHT_READING_VERSION;
}
