#include "pair_printer.h"

#include "amount_label.h"
#include "baht/read_back.h"
#include "baht/utf8.h"
#include "cli/line.h"

namespace baht::cli {
namespace {

// Whether `line` holds nothing but the characters the reader of words passes over, as
// readwords(line) reading it as nothing would say, without reading it whole: each
// character is asked of alone, and the first that is not one ends the scan.
bool blank(std::string_view line) {
  for (std::size_t at = 0; at < line.size();) {
    const std::size_t length = decode_utf8(line, at).length;
    if (readwords(line.substr(at, length)).why != NoAmount::nothing) return false;
    at += length;
  }
  return true;
}

// The line of a pair, or of a line of input, that does not agree: "WHERE: WHAT".
void append_report(std::string& out, std::string_view where, std::string_view what) {
  out.append(where).append(": ").append(what).append("\n");
}

}  // namespace

PairPrinter::PairPrinter(Strictness strictness, Output& out, Output& diagnostics)
    : Printer(out, diagnostics), pair_check_(strictness) {}

Printer::Printed PairPrinter::answer(std::string_view line) {
  ++lines_of_pairs_;
  // A line with a tab is a pair, whatever its sides hold: one of blanks alone is
  // reported as saying no amount.
  const std::size_t tab = line.find('\t');
  if (tab == std::string_view::npos && blank(line)) return Printed::read;
  if (tab == std::string_view::npos) {
    return report(line_name(), "not FIGURES<TAB>WORDS: the line has no tab");
  }
  return check(line.substr(0, tab), line.substr(tab + 1), [this] { return line_name(); });
}

Printer::Printed PairPrinter::answer_operand(const Operand& operand) {
  return check(operand.amount, operand.words, [&] { return amount_label(operand.amount); });
}

Printer::Printed PairPrinter::answer_too_long(std::string_view /*start*/, std::size_t /*length*/) {
  ++lines_of_pairs_;
  return report(line_name(), too_long_reason);
}

std::string PairPrinter::line_name() const {
  return "line " + std::to_string(lines_of_pairs_);
}

template <class Where>
Printer::Printed PairPrinter::check(std::string_view figures, std::string_view words, Where where) {
  return guarded([&](std::string& pending) {
    disagreement_.clear();
    if (pair_check_.check(figures, words, disagreement_)) return Printed::read;
    append_report(pending, where(), disagreement_);
    return Printed::unread;
  });
}

Printer::Printed PairPrinter::report(std::string_view where, std::string_view what) {
  return guarded([&](std::string& pending) {
    append_report(pending, where, what);
    return Printed::unread;
  });
}

}  // namespace baht::cli
