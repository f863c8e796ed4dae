#include "amount_printer.h"

#include <nlohmann/json.hpp>

#include "reading/amount.h"
#include "reading/utf8.h"
#include "speech/player.h"

namespace baht::cli {
namespace {

constexpr std::size_t flush_at = 1 << 16;

// Any bytes, ill-formed UTF-8 and control characters included, give valid JSON.
std::string dump(const nlohmann::ordered_json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

const char* error_name(NoReading why) {
  switch (why) {
    case NoReading::invalid:
      return "invalid";
    case NoReading::too_large:
      return "too_large";
    case NoReading::none:
      break;
  }
  return nullptr;
}

}  // namespace

AmountPrinter::AmountPrinter(std::FILE* out, std::FILE* diagnostics, bool json)
    : out_(out), diagnostics_(diagnostics), json_(json) {}

AmountPrinter::~AmountPrinter() {
  flush();
}

bool AmountPrinter::print(std::string_view amount) {
  utf8_to_utf16(amount, typed_);
  const NoReading why = readamount(typed_, words_, shown_);
  const bool has_reading = why == NoReading::none;

  if (json_) {
    print_json(amount, why);
  } else if (has_reading) {
    utf16_to_utf8(shown_, line_);
    pending_ += line_;
  }
  pending_ += '\n';

  if (!has_reading) {
    pending_diagnostics_.append("baht-words: ")
        .append(dump(std::string(amount)))
        .append(": ")
        .append(reason(why))
        .append("\n");
  }
  if (pending_.size() + pending_diagnostics_.size() >= flush_at) flush();
  return has_reading;
}

void AmountPrinter::print_json(std::string_view amount, NoReading why) {
  const bool has_reading = why == NoReading::none;
  nlohmann::ordered_json words = nlohmann::ordered_json::array();
  for (std::u16string_view word : words_.entries()) words.push_back(utf8(word));
  if (has_reading) {
    utf16_to_utf8(shown_, line_);
  } else {
    line_.clear();
  }
  nlohmann::ordered_json object;
  object["amount"] = std::string(amount);
  object["reading"] = line_;
  object["words"] = std::move(words);
  object["clips"] = clipnames(words_);
  object["error"] = has_reading ? nlohmann::ordered_json(nullptr) : error_name(why);
  pending_ += dump(object);
}

void AmountPrinter::flush() {
  std::fwrite(pending_.data(), 1, pending_.size(), out_);
  std::fflush(out_);
  pending_.clear();
  std::fwrite(pending_diagnostics_.data(), 1, pending_diagnostics_.size(), diagnostics_);
  std::fflush(diagnostics_);
  pending_diagnostics_.clear();
}

}  // namespace baht::cli
