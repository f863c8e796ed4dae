#pragma once

// How wide a program's text is in a terminal, measured as the terminal measures it:
// by the C library's wcwidth, under which a Thai vowel or tone mark above or below
// its letter takes no column. For the tests that keep --help within 80 columns.

#include <clocale>
#include <cstdlib>
#include <cwchar>
#include <sstream>
#include <string>
#include <vector>

namespace baht::test {

// The lines of the UTF-8 `text` wider than `columns`, each after its width and a
// colon; a line that is not UTF-8 counts as too wide.
inline std::vector<std::string> lines_wider_than(std::size_t columns, const std::string& text) {
  const std::string before = std::setlocale(LC_CTYPE, nullptr);
  std::setlocale(LC_CTYPE, "C.UTF-8");
  std::vector<std::string> wide;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::wstring characters(line.size() + 1, L'\0');
    const std::size_t count = std::mbstowcs(characters.data(), line.c_str(), characters.size());
    const int width =
        count == static_cast<std::size_t>(-1) ? -1 : ::wcswidth(characters.c_str(), count);
    if (width < 0 || static_cast<std::size_t>(width) > columns) {
      wide.push_back(std::to_string(width) + ": " + line);
    }
  }
  std::setlocale(LC_CTYPE, before.c_str());
  return wide;
}

}  // namespace baht::test
