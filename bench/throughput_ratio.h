#pragma once

// The console report of the benchmarks, ending with how many times the throughput of
// one benchmark is that of another, for each pair asked for.

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace baht::bench {

// "<label>: <numerator's throughput / denominator's>", where both are benchmark
// function names, such as BM_changenum.
struct ThroughputRatio {
  std::string label;
  std::string numerator;
  std::string denominator;
};

class ThroughputRatioReporter : public benchmark::ConsoleReporter {
 public:
  ThroughputRatioReporter(OutputOptions options, std::vector<ThroughputRatio> ratios);

  void ReportRuns(const std::vector<Run>& runs) override;

  // Prints each ratio, or why there is none: a benchmark was filtered out, failed or
  // reported no items per second.
  void print_ratios(std::ostream& out) const;

 private:
  struct Throughput {
    std::optional<double> items_per_second;
    bool from_median = false;
  };

  static void take(const Run& run, Throughput& throughput);

  std::vector<ThroughputRatio> ratios_;
  std::map<std::string, Throughput> throughputs_;  // of the benchmarks the ratios name
};

}  // namespace baht::bench
