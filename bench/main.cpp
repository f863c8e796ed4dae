// Runs the reading benchmarks and ends with how many times faster changenum reads
// than ICU's Thai spell-out formatter, and how many times longer a call of the C
// interface takes than the C++ call it is made of. For a machine-readable report, add
// --benchmark_out=FILE --benchmark_out_format=json.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <iostream>

#include "throughput_ratio.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  baht::bench::ThroughputRatioReporter reporter(
      isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Color
                            : benchmark::ConsoleReporter::OO_None,
      {
          {"changenum / ICU throughput ratio", "BM_changenum", "BM_icu_spellout"},
          {"C reading / reading_of time ratio", "BM_cpp_reading_of_lines", "BM_c_read_text_lines"},
          {"C reading / reading_of into room time ratio", "BM_cpp_reading_of_room_lines",
           "BM_c_read_text_lines"},
          {"C spoken words / writeamount time ratio", "BM_cpp_writeamount_words_lines",
           "BM_c_spoken_words_lines"},
          {"C words read back / readwords time ratio", "BM_cpp_readwords_lines",
           "BM_c_read_words_lines"},
      });
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.print_ratios(std::cout);
  benchmark::Shutdown();
  return 0;
}
