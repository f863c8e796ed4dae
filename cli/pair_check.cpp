#include "pair_check.h"

#include "amount_label.h"
#include "baht/read_back.h"
#include "words_line.h"

namespace baht::cli {

bool PairCheck::check(std::string_view figures, std::string_view words, std::string& report) const {
  // The spreadsheet style reads every amount, negative ones too.
  const AmountReading said = reading_of(figures, Style::spreadsheet, strictness_);
  const WordsReading written = readwords(words);
  const bool words_read = written.why == NoAmount::none;

  if (said && words_read) {
    if (same_amount(said.amount, written.amount)) return true;
    report += "the words say ";
    appendfigures(written.amount, report);
    report += ", the figures ";
    appendfigures(said.amount, report);
    return false;
  }
  if (!said) {
    report += said.why == NoReading::none
                  ? "no figures"
                  : "the figures have no reading: " + unread_reason(figures, said.why);
  }
  if (!words_read) {
    if (!said) report += "; ";
    report += written.why == NoAmount::nothing
                  ? "no words"
                  : "the words say no amount: " + words_refusal(words, written);
  }
  return false;
}

}  // namespace baht::cli
