#include "throughput_ratio.h"

#include <utility>

namespace baht::bench {

ThroughputRatioReporter::ThroughputRatioReporter(OutputOptions options, std::string numerator,
                                                 std::string denominator)
    : ConsoleReporter(options),
      numerator_{std::move(numerator), std::nullopt, false},
      denominator_{std::move(denominator), std::nullopt, false} {}

void ThroughputRatioReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    if (run.run_name.function_name == numerator_.name) take(run, numerator_);
    if (run.run_name.function_name == denominator_.name) take(run, denominator_);
  }
}

// With --benchmark_repetitions the median stands for the benchmark; otherwise its last
// (and only) run does.
void ThroughputRatioReporter::take(const Run& run, Throughput& throughput) {
  if (run.error_occurred) return;
  const auto counter = run.counters.find("items_per_second");
  if (counter == run.counters.end() || !(counter->second.value > 0)) return;
  const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
  if (run.run_type == Run::RT_Aggregate && !median) return;
  if (throughput.from_median && !median) return;
  throughput.items_per_second = counter->second.value;
  throughput.from_median = median;
}

void ThroughputRatioReporter::print_ratio(std::ostream& out, std::string_view label) const {
  out << label << ": ";
  for (const Throughput* t : {&numerator_, &denominator_}) {
    if (!t->items_per_second) {
      out << "not measured (" << t->name << " did not run or failed)\n";
      return;
    }
  }
  out << *numerator_.items_per_second / *denominator_.items_per_second << '\n';
}

}  // namespace baht::bench
