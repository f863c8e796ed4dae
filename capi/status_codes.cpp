#include "status_codes.h"

namespace baht::c {
namespace {

// The texts are handed out as C strings: each is a view of a whole string literal, so
// the NUL after it is the literal's own.
constexpr bool ends_in_nul(std::string_view text) {
  return text.data() != nullptr && text.data()[text.size()] == '\0';
}

constexpr std::string_view english_of(const StatusRow& row) {
  if (!row.english.empty()) return row.english;
  return row.figures ? reason(*row.figures) : reason(*row.words);
}

static_assert([] {
  for (const StatusRow& row : status_rows) {
    if (english_of(row).empty() || row.thai.empty()) return false;
    if (!ends_in_nul(english_of(row)) || !ends_in_nul(row.thai)) return false;
  }
  return true;
}());

constexpr StatusRow unknown_status{
    BAHT_OK, {}, {}, "not a status of this library", "ไม่ใช่รหัสสถานะของไลบรารีนี้"};

}  // namespace

const char* status_text(int status, baht_language language) {
  const StatusRow* found = &unknown_status;
  for (const StatusRow& row : status_rows) {
    if (row.status == status) found = &row;
  }
  return (language == BAHT_THAI ? found->thai : english_of(*found)).data();
}

}  // namespace baht::c
