#include "throughput_ratio.h"

#include <utility>

namespace baht::bench {

ThroughputRatioReporter::ThroughputRatioReporter(OutputOptions options,
                                                 std::vector<ThroughputRatio> ratios)
    : ConsoleReporter(options), ratios_(std::move(ratios)) {
  for (const ThroughputRatio& ratio : ratios_) {
    throughputs_[ratio.numerator];
    throughputs_[ratio.denominator];
  }
}

void ThroughputRatioReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    const auto found = throughputs_.find(run.run_name.function_name);
    if (found != throughputs_.end()) take(run, found->second);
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

void ThroughputRatioReporter::print_ratios(std::ostream& out) const {
  for (const ThroughputRatio& ratio : ratios_) {
    out << ratio.label << ": ";
    const Throughput& numerator = throughputs_.at(ratio.numerator);
    const Throughput& denominator = throughputs_.at(ratio.denominator);
    if (!numerator.items_per_second || !denominator.items_per_second) {
      out << "not measured (" << (numerator.items_per_second ? ratio.denominator : ratio.numerator)
          << " did not run or failed)\n";
      continue;
    }
    out << *numerator.items_per_second / *denominator.items_per_second << '\n';
  }
}

}  // namespace baht::bench
