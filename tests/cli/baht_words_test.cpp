// Runs the real baht-words binary: its output, exit status and input handling.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

const std::string not_valid = "not a valid amount: negative, or not a whole number of baht";

struct Finished {
  std::string out;
  std::string err;
  int status = -1;
};

// Runs baht-words with `arguments` (shell words) and `input` on standard input.
Finished run(const std::string& arguments, const std::string& input = "") {
  // Tests may run at once: each gets files of its own.
  const std::string base = ::testing::TempDir() + "baht_words_" +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::ofstream(base + ".in", std::ios::binary) << input;
  const std::string command = std::string(BAHT_WORDS) + " " + arguments + " <" + base + ".in >" +
                              base + ".out 2>" + base + ".err";
  const int raw = std::system(command.c_str());
  auto slurp = [](const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  };
  return {slurp(base + ".out"), slurp(base + ".err"), WIFEXITED(raw) ? WEXITSTATUS(raw) : -1};
}

TEST(BahtWords, ReadsArguments) {
  const Finished r = run("21.50 -- -5");
  EXPECT_EQ(r.out, "ยี่สิบเอ็ดบาทห้าสิบสตางค์\n\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "baht-words: \"-5\": not a valid amount: negative, or not a whole number of baht\n");
}

TEST(BahtWords, ExitStatus) {
  EXPECT_EQ(run("5 0.25").status, 0);
  EXPECT_EQ(run("1e15").status, 1);
  EXPECT_EQ(run("--frobnicate 5").status, 2);
  const Finished help = run("--help");
  EXPECT_EQ(help.status, 0);
  for (const char* documented :
       {"Exit status", " 3  write error", " 4  read error", " 5  out of"}) {
    EXPECT_NE(help.out.find(documented), std::string::npos) << documented;
  }
}

// The usual shape of a Unix command line: short and long forms of --help and
// --version, "-" for standard input, and "-" followed by a letter an option.
TEST(BahtWords, CommandLineConventions) {
  const std::string version_line = std::string("baht-words ") + BAHT_VERSION + "\n";
  const std::string unknown = "\nTry 'baht-words --help' for more information.\n";
  struct Case {
    const char* arguments;
    std::string input;
    int status;
    std::string out_starts;  // what standard output starts with
    std::string err;
  };
  const Case cases[] = {
      {"-h", "", 0, "Usage: baht-words [OPTION]... [AMOUNT]...\n", ""},
      {"--help", "", 0, "Usage: baht-words [OPTION]... [AMOUNT]...\n", ""},
      {"-V", "", 0, version_line, ""},
      {"--version", "", 0, version_line, ""},
      {"1 - 3", "2\n", 0, "หนึ่งบาท\nสองบาท\nสามบาท\n", ""},
      {"- -", "2\n", 0, "สองบาท\n", ""},  // the second - finds the input ended
      {"-x", "", 2, "", "baht-words: unknown option -x" + unknown},
      {"-hV", "", 2, "", "baht-words: unknown option -hV" + unknown},
      {"--jsonx", "", 2, "", "baht-words: unknown option --jsonx" + unknown},
      {"-.5 -,5", "", 1, "\n\n",
       "baht-words: \"-.5\": " + not_valid + "\nbaht-words: \"-,5\": " + not_valid + "\n"},
  };
  for (const Case& c : cases) {
    const Finished r = run(c.arguments, c.input);
    EXPECT_EQ(r.status, c.status) << c.arguments;
    EXPECT_EQ(r.out.substr(0, c.out_starts.size()), c.out_starts) << c.arguments;
    EXPECT_EQ(r.err, c.err) << c.arguments;
  }
  // After "--", -h is an amount, read as the same text on a line of its own is.
  const Finished after = run("-- - -h", "2\n");
  const Finished as_lines = run("", "2\n-h\n");
  EXPECT_EQ(after.out, as_lines.out);
  EXPECT_EQ(after.status, as_lines.status);
}

TEST(BahtWords, ReadsStandardInputLineByLine) {
  const Finished r = run("", "1\r\n2\n\n.5\n3");  // CRLF, LF, an empty line, no final LF
  EXPECT_EQ(r.out, "หนึ่งบาท\nสองบาท\n\nห้าสิบสตางค์\nสามบาท\n");
  EXPECT_EQ(r.status, 0);
}

TEST(BahtWords, LongLines) {
  const std::string line = std::string(200000, ' ') + "7";
  EXPECT_EQ(run("", line + "\n" + line).out, "เจ็ดบาท\nเจ็ดบาท\n");
}

TEST(BahtWords, JsonForAnyInput) {
  const Finished r = run("--json",
                         "21.50\n\"\\\x01\n\xff\xfe"
                         "5\n1e400\n");
  std::vector<nlohmann::json> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = r.out.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(nlohmann::json::parse(r.out.substr(start, end - start)));
  }
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"amount": "21.50",
      "reading": "ยี่สิบเอ็ดบาทห้าสิบสตางค์",
      "words": ["ยี่", "สิบ", "เอ็ด", "", "บาท", "ห้า", "สิบ", "สตางค์"],
      "clips": ["x20", "x10", "x01", "xbaht", "x5", "x10", "xsatang"], "error": null})"));
  EXPECT_EQ(lines[1]["amount"], "\"\\\x01");
  EXPECT_EQ(lines[2]["amount"],
            "\xEF\xBF\xBD\xEF\xBF\xBD"
            "5");
  EXPECT_EQ(lines[2]["reading"], "ศูนย์บาท");
  EXPECT_EQ(lines[3]["error"], "too_large");
  EXPECT_EQ(lines[3]["reading"], "");
  EXPECT_TRUE(lines[3]["words"].empty());
  EXPECT_EQ(r.status, 1);
}

}  // namespace
