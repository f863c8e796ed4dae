#pragma once

// The console report of the benchmarks, ending with how many times the throughput of
// one benchmark is that of another.

#include <benchmark/benchmark.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace baht::bench {

class ThroughputRatioReporter : public benchmark::ConsoleReporter {
 public:
  // `numerator` and `denominator` are benchmark function names, such as BM_changenum.
  ThroughputRatioReporter(OutputOptions options, std::string numerator, std::string denominator);

  void ReportRuns(const std::vector<Run>& runs) override;

  // Prints "<label>: <ratio>", or why there is no ratio: a benchmark was filtered
  // out, failed or reported no items per second.
  void print_ratio(std::ostream& out, std::string_view label) const;

 private:
  struct Throughput {
    std::string name;
    std::optional<double> items_per_second;
    bool from_median = false;
  };

  static void take(const Run& run, Throughput& throughput);

  Throughput numerator_;
  Throughput denominator_;
};

}  // namespace baht::bench
