#include "pair_check.h"

#include "amount_label.h"
#include "baht/read_back.h"
#include "words_line.h"

namespace baht::cli {

bool PairCheck::check(std::string_view figures, std::string_view words, std::string& report) const {
  // The figures' amount with its sign, as the spreadsheet style reads a negative one.
  const FiguresReading said = readfigures(figures, strictness_);
  const bool figures_read = said.why == NoReading::none && !said.nothing;
  const WordsReading written = readwords(words, Styles::unsought);
  const bool words_read = written.why == NoAmount::none;

  if (figures_read && words_read) {
    if (same_amount(said.amount, written.amount)) return true;
    report += "the words say ";
    appendfigures(written.amount, report);
    report += ", the figures ";
    appendfigures(said.amount, report);
    return false;
  }
  if (!figures_read) {
    report += said.why == NoReading::none ? "no figures"
                                          : "the figures have no reading: " +
                                                unread_reason(figures, said.why, said.position);
  }
  if (!words_read) {
    if (!figures_read) report += "; ";
    report += written.why == NoAmount::nothing
                  ? "no words"
                  : "the words say no amount: " + words_refusal(words, written);
  }
  return false;
}

}  // namespace baht::cli
