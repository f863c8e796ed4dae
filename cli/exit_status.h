#pragma once

// The exit statuses of baht-words, as its --help lists them. A failure to read or
// write outranks an amount without a reading.

namespace baht::cli {

enum ExitStatus : int {
  all_read = 0,
  some_unread = 1,     // an amount had no reading, or a line was too long to read; with
                       // --check, a pair did not agree
  usage_error = 2,     // an unknown option
  write_error = 3,     // standard output could not be written, a closed pipe included
  read_error = 4,      // standard input could not be read
  out_of_memory = 5,   // no memory for a line: only under a limit of a few MiB
  not_text_input = 6,  // standard input is not text in UTF-8
};

}  // namespace baht::cli
