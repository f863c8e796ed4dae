// Runs the reading benchmarks and ends with how many times faster changenum reads
// than ICU's Thai spell-out formatter. For a machine-readable report, add
// --benchmark_out=FILE --benchmark_out_format=json.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <iostream>

#include "throughput_ratio.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  baht::bench::ThroughputRatioReporter reporter(isatty(STDOUT_FILENO)
                                                    ? benchmark::ConsoleReporter::OO_Color
                                                    : benchmark::ConsoleReporter::OO_None,
                                                "BM_changenum", "BM_icu_spellout");
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.print_ratio(std::cout, "changenum / ICU throughput ratio");
  benchmark::Shutdown();
  return 0;
}
