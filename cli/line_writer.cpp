/*
 * Turns one amount into its output line; the JSON writer exists only when the format is JSON, the
 * one case that dereferences it.
 */
#include "line_writer.h"

namespace baht::cli {

LineWriter::LineWriter(Format format, const ClipSources& sources) : format_(format) {
  if (format_ == Format::json) json_.emplace(sources);
}

void LineWriter::append(std::string& out, const Line& line) const {
  switch (format_) {
    case Format::plain:
      out += line.reading;
      return;
    case Format::json:
      json_->append(out, line);
      return;
  }
}

}  // namespace baht::cli
