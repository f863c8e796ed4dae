#include "pair_check.h"

#include "baht/amount.h"
#include "baht/read_back.h"
#include "words_line.h"

namespace baht::cli {

bool PairCheck::check(std::string_view figures, std::string_view words, std::string& report) {
  // The figures' amount is that of their reading: the spreadsheet's, which writes
  // every amount, read back.
  const NoReading figures_why = readamount(figures, spoken_, reading_, Style::spreadsheet);
  const bool figures_read = figures_why == NoReading::none && !reading_.empty();
  const WordsReading said = figures_read ? readwords(reading_) : WordsReading{};
  const WordsReading written = readwords(words);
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
    report += figures_why == NoReading::none ? std::string_view("no figures")
                                             : "the figures have no reading: ";
    report += reason(figures_why);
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
