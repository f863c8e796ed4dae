#include "amount_label.h"

#include "baht/utf8.h"
#include "cli/json_string.h"

namespace baht::cli {
namespace {

// Longer amounts are named by their start.
constexpr std::size_t longest_named_whole = 40;
// Text of 33 to 40 bytes is still quoted whole by amount_label; only from 41 bytes is it cut to
// this start.
constexpr std::size_t start_bytes = 32;

constexpr bool continues_character(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

// text[cut] is readable because the text is longer than start_bytes here. With three-byte Thai
// letters, bytes 30 to 32 are one letter, so the cut steps back from 32 to 30 and leaves ten whole
// letters.
std::string_view text_start(std::string_view text) {
  if (text.size() <= start_bytes) return text;
  // Cut before a character, not inside one, unless the bytes are not UTF-8 anyway.
  std::size_t cut = start_bytes;
  for (int back = 0; back < 3 && continues_character(text[cut]); ++back) --cut;
  if (continues_character(text[cut])) cut = start_bytes;
  return text.substr(0, cut);
}

void append_long_text_label(std::string& out, std::string_view start, std::size_t length) {
  append_json_string(out, text_start(start), Escapes::every_control);
  out.append("... (").append(std::to_string(length)).append(" bytes)");
}

std::string long_text_label(std::string_view start, std::size_t length) {
  std::string label;
  append_long_text_label(label, start, length);
  return label;
}

std::string quoted(std::string_view text) {
  return json_string(text, Escapes::every_control);
}

bool append_amount_label(std::string& out, std::string_view amount) {
  if (amount.size() <= longest_named_whole) {
    return append_json_string(out, amount, Escapes::every_control);
  }
  append_long_text_label(out, amount, amount.size());
  return false;
}

std::string amount_label(std::string_view amount) {
  std::string label;
  append_amount_label(label, amount);
  return label;
}

namespace {

// Appends the label of `part`, a part of an amount cut between characters: the part
// itself, quoted, where the amount's label is the amount itself (`as_typed`), as
// every part of it then is.
void append_part_label(std::string& out, std::string_view part, bool as_typed) {
  if (!as_typed) {
    append_amount_label(out, part);
    return;
  }
  out += '"';
  out += part;
  out += '"';
}

void append_reason(std::string& out, std::string_view amount, NoReading why, std::size_t position,
                   bool as_typed) {
  out += reason(why);
  if (why == NoReading::no_start) {
    out += ": ";
    append_part_label(out, amount.substr(position, decode_utf8(amount, position).length), as_typed);
    return;
  }
  if (why != NoReading::not_whole || position == 0) return;
  out += " after ";
  append_part_label(out, amount.substr(0, position), as_typed);
  out += ": ";
  append_part_label(out, amount.substr(position), as_typed);
}

}  // namespace

void append_unread_reason(std::string& out, std::string_view amount, NoReading why,
                          std::size_t position) {
  append_reason(out, amount, why, position, false);
}

void append_unread_amount(std::string& out, std::string_view amount, NoReading why,
                          std::size_t position) {
  // A label that is the amount itself, quoted, is of text without escapes, well
  // formed: its parts, cut between characters, are labelled by themselves without
  // being looked at again. The benchmark's strictly refused amounts (one in eleven)
  // ten times over, 930,680 lines, took 78.9 against 81.4 ms.
  const bool as_typed = append_amount_label(out, amount) &&
                        (position == amount.size() || !continues_character(amount[position]));
  out += ": ";
  append_reason(out, amount, why, position, as_typed);
}

std::string unread_reason(std::string_view amount, NoReading why, std::size_t position) {
  std::string said;
  append_unread_reason(said, amount, why, position);
  return said;
}

}  // namespace baht::cli
