// Runs the real baht-words binary: its output, exit status and input handling.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "baht/amount.h"

namespace {

const std::string not_valid = "not a valid amount: negative, or not a whole number of baht";

struct Finished {
  std::string out;
  std::string err;
  int status = -1;
};

// A folder of this process's own, removed when it ends: tests run at once, also from
// other build trees.
struct ScratchFolder {
  std::filesystem::path path;
  ScratchFolder() {
    std::string name = ::testing::TempDir() + "baht_words_XXXXXX";
    if (::mkdtemp(name.data()) == nullptr) std::abort();
    path = name;
  }
  ~ScratchFolder() { std::filesystem::remove_all(path); }
};

const std::filesystem::path& scratch() {
  static const ScratchFolder folder;
  return folder.path;
}

// Runs baht-words with `arguments` (shell words) and `input` on standard input, in
// the environment of the tests with `environment` (assignments) added.
Finished run(const std::string& arguments, const std::string& input = "",
             const std::string& environment = "") {
  const std::string base = (scratch() / "run").string();
  std::ofstream(base + ".in", std::ios::binary) << input;
  const std::string command = environment + " " + std::string(BAHT_WORDS) + " " + arguments + " <" +
                              base + ".in >" + base + ".out 2>" + base + ".err";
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
      {"-x", "", 2, "", "baht-words: unknown option \"-x\"" + unknown},
      {"-hV", "", 2, "", "baht-words: unknown option \"-hV\"" + unknown},
      {"--jsonx", "", 2, "", "baht-words: unknown option \"--jsonx\"" + unknown},
      {"--json=yes", "", 2, "", "baht-words: option --json takes no value" + unknown},
      // A value follows its option after = or as the next word.
      {"--style=document 5", "", 0, "ห้าบาทถ้วน\n", ""},
      {"--style document 5", "", 0, "ห้าบาทถ้วน\n", ""},
      {"5 --style", "", 2, "",
       "baht-words: option --style needs a value: --style VALUE or --style=VALUE" + unknown},
      {"--style=", "", 2, "",
       "baht-words: unknown style \"\" (shown, document, spreadsheet or english)" + unknown},
      // A long value or option is named by its start and its length, as amounts are.
      {"--style=$(printf %100000s | tr ' ' x)", "", 2, "",
       "baht-words: unknown style \"" + std::string(32, 'x') +
           "\"... (100000 bytes) (shown, document, spreadsheet or english)" + unknown},
      {"--$(printf %100000s | tr ' ' x)", "", 2, "",
       "baht-words: unknown option \"--" + std::string(30, 'x') + "\"... (100002 bytes)" + unknown},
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

// Each line of standard input reaches the engine as it is, and the engine's answer
// reaches the user: its reading, or an empty line and why there is none. A line is an
// amount even when it looks like an option, and a blank one counts as read.
TEST(BahtWords, AnswersEachLineWithTheEnginesReading) {
  for (const std::string line : {"฿21.50", "-h", "", "   "}) {
    baht::SpokenWords words;
    std::string reading;
    const baht::NoReading why = baht::readamount(line, words, reading);
    const bool read = why == baht::NoReading::none;
    const Finished r = run("", line + "\n");
    EXPECT_EQ(r.out, (read ? reading : "") + "\n") << line;
    EXPECT_EQ(r.err,
              read ? "" : "baht-words: \"" + line + "\": " + std::string(baht::reason(why)) + "\n")
        << line;
    EXPECT_EQ(r.status, read ? 0 : 1) << line;
  }
}

// Every style of the engine's table is chosen by its name and prints the engine's
// readings in it; an amount without a reading in that style prints an empty line and
// counts as unread (a negative amount has one in the spreadsheet style).
TEST(BahtWords, EveryStyleByItsName) {
  const std::string help = run("--help").out;
  const std::vector<std::string> amounts = {"101", "21.50", "-5", "abc"};
  for (const baht::StyleTexts& style : baht::style_texts) {
    const std::string name(style.name);
    std::string out;
    int status = 0;
    for (const std::string& amount : amounts) {
      baht::SpokenWords words;
      std::string text;
      const bool read = baht::readamount(amount, words, text, style.style) == baht::NoReading::none;
      out += (read ? text : "") + "\n";
      if (!read) status = 1;
    }
    const Finished r = run("--style=" + name + " -- 101 21.50 -5 abc");
    EXPECT_EQ(r.out, out) << name;
    EXPECT_EQ(r.status, status) << name;
    EXPECT_NE(help.find("  " + name + "  "), std::string::npos) << name;
  }
  EXPECT_EQ(run("101").out, run("--style=shown 101").out);

  const Finished unknown = run("--style=bold 5");
  EXPECT_EQ(unknown.status, 2);
  EXPECT_NE(unknown.err.find("unknown style \"bold\""), std::string::npos);
}

// English words are written, the Thai reading spoken; nothing is spoken for a negative
// amount, which the English style reads.
TEST(BahtWords, EnglishWords) {
  const Finished r = run("--style=english -- 21.50 1,000 -5 abc");
  EXPECT_EQ(r.out,
            "Twenty-One Baht and Fifty Satang\nOne Thousand Baht Only\nMinus Five Baht Only\n\n");
  EXPECT_EQ(r.err, "baht-words: \"abc\": does not start with an amount: \"a\"\n");
  EXPECT_EQ(r.status, 1);

  const Finished json = run("--json --style english -- 101 -5");
  const auto newline = json.out.find('\n');
  ASSERT_NE(newline, std::string::npos);
  EXPECT_EQ(nlohmann::json::parse(json.out.substr(0, newline)), nlohmann::json::parse(R"({
      "amount": "101", "reading": "One Hundred One Baht Only",
      "words": ["หนึ่ง", "ร้อย", "เอ็ด", "", "บาท"], "clips": ["x1", "x100", "x01", "xbaht"],
      "clip_sources": ["shipped", "shipped", "shipped", "shipped"], "error": null,
      "position": null})"));
  EXPECT_EQ(nlohmann::json::parse(json.out.substr(newline + 1)), nlohmann::json::parse(R"({
      "amount": "-5", "reading": "Minus Five Baht Only", "words": [], "clips": [],
      "clip_sources": [], "error": null, "position": null})"));
}

// --strict reads an amount only when all of it is one, and says where it stops; it
// goes with every style and with --check, whose figures it reads, not with --words.
TEST(BahtWords, Strict) {
  const Finished r = run("--strict -- 12abc 1,000 1,5 ,5 abc -5", "1.2.3\n");
  EXPECT_EQ(r.out, "\nหนึ่งพันบาท\n\n\n\n\n");
  EXPECT_EQ(r.err,
            "baht-words: \"12abc\": not an amount after \"12\": \"abc\"\n"
            "baht-words: \"1,5\": not an amount after \"1\": \",5\"\n"
            "baht-words: \",5\": not an amount\n"
            "baht-words: \"abc\": does not start with an amount: \"a\"\n"
            "baht-words: \"-5\": " +
                not_valid + "\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(run("--strict", "1.2.3\n").err,
            "baht-words: \"1.2.3\": not an amount after \"1.2\": \".3\"\n");
  EXPECT_EQ(run("--strict --style=english -- '฿ 1 250 000.50 บาท' -5").out,
            "One Million Two Hundred Fifty Thousand Baht and Fifty Satang\nMinus Five Baht Only\n");

  // In JSON the position counts characters before where the amount stops.
  const auto json = nlohmann::json::parse(run("--strict --json ๑๒abc").out);
  EXPECT_EQ(json["error"], "not_whole");
  EXPECT_EQ(json["position"], 2);
  EXPECT_EQ(json["reading"], "");
  EXPECT_TRUE(json["words"].empty());

  const Finished pairs = run("--strict --check", "12abc\tสิบสองบาท\n1,000\tหนึ่งพันบาท\n");
  EXPECT_EQ(pairs.out,
            "line 1: the figures have no reading: not an amount after \"12\": \"abc\"\n");
  EXPECT_EQ(pairs.status, 1);
  EXPECT_EQ(run("--check", "12abc\tสิบสองบาท\n").status, 0);

  const Finished words = run("--words --strict");
  EXPECT_EQ(words.status, 2);
  EXPECT_EQ(words.err,
            "baht-words: options --words and --strict do not go together\n"
            "Try 'baht-words --help' for more information.\n");
}

TEST(BahtWords, JsonCarriesTheStyledReadingAndTheSpokenWords) {
  // The JSON carries the styled text; the words are what the Sound button speaks,
  // nothing for a negative amount.
  const Finished json = run("--json --style=spreadsheet -- 101 -5");
  const auto newline = json.out.find('\n');
  ASSERT_NE(newline, std::string::npos);
  EXPECT_EQ(nlohmann::json::parse(json.out.substr(0, newline)), nlohmann::json::parse(R"({
      "amount": "101", "reading": "หนึ่งร้อยหนึ่งบาทถ้วน", "words": ["หนึ่ง", "ร้อย", "เอ็ด", "", "บาท"],
      "clips": ["x1", "x100", "x01", "xbaht"],
      "clip_sources": ["shipped", "shipped", "shipped", "shipped"], "error": null,
      "position": null})"));
  EXPECT_EQ(nlohmann::json::parse(json.out.substr(newline + 1)), nlohmann::json::parse(R"({
      "amount": "-5", "reading": "ลบห้าบาทถ้วน", "words": [], "clips": [], "clip_sources": [],
      "error": null, "position": null})"));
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
      "clips": ["x20", "x10", "x01", "xbaht", "x5", "x10", "xsatang"],
      "clip_sources": ["shipped", "shipped", "shipped", "shipped", "shipped", "shipped", "shipped"],
      "error": null, "position": null})"));
  EXPECT_EQ(lines[1]["amount"], "\"\\\x01");
  EXPECT_EQ(lines[2]["amount"],
            "\xEF\xBF\xBD\xEF\xBF\xBD"
            "5");
  EXPECT_EQ(lines[2]["reading"], "");
  EXPECT_EQ(lines[2]["error"], "no_start");
  EXPECT_EQ(lines[3]["error"], "too_large");
  EXPECT_EQ(lines[3]["reading"], "");
  EXPECT_TRUE(lines[3]["words"].empty());
  EXPECT_EQ(r.status, 1);
}

// With one word recorded, "clip_sources" says which of the clips is the user's, beside
// keys that are as they were.
TEST(BahtWords, JsonSaysWhereEachClipComesFrom) {
  const std::string data_home = (scratch() / "data_home").string();
  std::filesystem::create_directories(data_home + "/baht-reader/voice");
  std::ofstream(data_home + "/baht-reader/voice/x10.wav") << "a recording";

  const Finished r = run("--json 21.50 -1", "", "XDG_DATA_HOME=" + data_home);
  EXPECT_EQ(
      r.out,
      R"({"amount":"21.50","reading":"ยี่สิบเอ็ดบาทห้าสิบสตางค์",)"
      R"("words":["ยี่","สิบ","เอ็ด","","บาท","ห้า","สิบ","สตางค์"],)"
      R"("clips":["x20","x10","x01","xbaht","x5","x10","xsatang"],)"
      R"("clip_sources":["shipped","own","shipped","shipped","shipped","own","shipped"],)"
      R"("error":null,"position":null})"
      "\n"
      R"({"amount":"-1","reading":"","words":[],"clips":[],"clip_sources":[],"error":"invalid",)"
      R"("position":null})"
      "\n");
  std::filesystem::remove_all(data_home);
}

// A recording where version 1.0.0 kept them is moved into the own folder, said once,
// and spoken from there.
TEST(BahtWords, ARecordingOfTheEarlierFolderIsMovedAndUsed) {
  const std::string data_home = (scratch() / "earlier_data_home").string();
  std::filesystem::create_directories(data_home + "/baht-reader/clips");
  std::ofstream(data_home + "/baht-reader/clips/x10.wav") << "a recording";

  Finished r = run("--json 10", "", "XDG_DATA_HOME=" + data_home);
  EXPECT_NE(r.out.find(R"("clip_sources":["own","shipped"])"), std::string::npos) << r.out;
  EXPECT_EQ(r.err, "baht-words: Moved your recordings from " + data_home +
                       "/baht-reader/clips to " + data_home + "/baht-reader/voice: x10.wav\n");
  std::ifstream moved(data_home + "/baht-reader/voice/x10.wav");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(moved), {}), "a recording");

  r = run("--json 10", "", "XDG_DATA_HOME=" + data_home);
  EXPECT_EQ(r.err, "");
  std::filesystem::remove_all(data_home);
}

// --words: each operand and line read back into figures; a text that says no
// amount prints an empty line and its reason, a blank line only an empty line.
TEST(BahtWords, WordsReadBackIntoFigures) {
  const Finished r = run("--words หนึ่งร้อยเอ็ดบาทถ้วน ลบห้าสิบสตางค์ -", "ล้านบาท\r\n\nสองสิบ\n");
  EXPECT_EQ(r.out, "101.00\n-0.50\n1,000,000.00\n\n\n");
  EXPECT_EQ(r.err, "baht-words: \"สองสิบ\": a word out of place: \"สิบ\" at character 4\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(run("--words", "ห้าบาท\n \n").status, 0);
}

TEST(BahtWords, WordsAsJson) {
  const Finished r = run("--words --json หนึ่งร้อยเอ็ดบาทถ้วน 'ห้าบาท xyz' ''");
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')),
            R"({"text":"หนึ่งร้อยเอ็ดบาทถ้วน","baht":"101","satang":0,"negative":false,)"
            R"("figures":"101.00","styles":["document"],"error":null,"position":null})");
  std::vector<nlohmann::json> lines;
  std::istringstream out(r.out);
  for (std::string line; std::getline(out, line);) lines.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(lines.size(), 3u);
  // The position counts characters, not bytes.
  EXPECT_EQ(lines[1]["error"], "after_the_end");
  EXPECT_EQ(lines[1]["position"], 7);
  EXPECT_TRUE(lines[1]["figures"].is_null() && lines[1]["baht"].is_null());
  EXPECT_EQ(lines[2]["figures"], "");
  EXPECT_TRUE(lines[2]["error"].is_null());
  EXPECT_EQ(r.status, 1);
}

// --check on a file of pairs: a line for each pair that does not agree, or where a
// side says no amount, and nothing for the rest.
TEST(BahtWords, ChecksAFileOfPairs) {
  std::ifstream file(BAHT_CHECK_PAIRS, std::ios::binary);
  const std::string pairs(std::istreambuf_iterator<char>(file), {});
  const Finished r = run("--check", pairs);
  EXPECT_EQ(r.out,
            "line 3: the words say 1,001.00, the figures 101.00\n"
            "line 5: the words say -5.00, the figures 5.00\n"
            "line 8: the figures have no reading: too large: 10^15 baht or more; the words say "
            "no amount: too large: 10^15 baht or more: \"ล้าน\" at character 13\n"
            "line 9: the figures have no reading: does not start with an amount: \"a\"\n"
            "line 10: the words say no amount: text after the amount's last unit: \"ครับ\" at "
            "character 14\n"
            "line 12: not FIGURES<TAB>WORDS: the line has no tab\n"
            "line 14: the words say no amount: the words end before the amount does\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 1);

  const Finished agreeing = run("--check 21.50 ยี่สิบเอ็ดบาทห้าสิบสตางค์ -", "0\tศูนย์บาทถ้วน\n");
  EXPECT_EQ(agreeing.out, "");
  EXPECT_EQ(agreeing.status, 0);
  const Finished differing = run("--check 21.50 ยี่สิบเอ็ดบาท");
  EXPECT_EQ(differing.out, "\"21.50\": the words say 21.00, the figures 21.50\n");
  EXPECT_EQ(differing.status, 1);
}

TEST(BahtWords, WordsAndCheckOnTheCommandLine) {
  const std::string unknown = "\nTry 'baht-words --help' for more information.\n";
  struct Case {
    const char* arguments;
    std::string err;
  };
  const Case cases[] = {
      {"--check 101",
       "baht-words: --check takes its operands in pairs, FIGURES WORDS: \"101\" "
       "has no words after it" +
           unknown},
      {"--check 101 - ร้อยเอ็ด",
       "baht-words: --check takes its operands in pairs, FIGURES WORDS: "
       "\"101\" has no words after it" +
           unknown},
      {"--check --json", "baht-words: options --check and --json do not go together" + unknown},
      {"--say --check", "baht-words: options --check and --say do not go together" + unknown},
      {"--words --style=document",
       "baht-words: options --words and --style do not go together" + unknown},
      {"--check --words", "baht-words: options --words and --check do not go together" + unknown},
  };
  for (const Case& c : cases) {
    const Finished r = run(c.arguments);
    EXPECT_EQ(r.status, 2) << c.arguments;
    EXPECT_EQ(r.err, c.err) << c.arguments;
  }
}

// A line too long to be read is reported in the words' and the pairs' own way, and
// the lines after it are read.
TEST(BahtWords, TooLongLinesOfWordsAndPairs) {
  const std::string too_long(std::size_t{1} << 20 | 1, 'x');
  const Finished words = run("--words --json", too_long + "\nห้าบาท\n");
  const auto first = nlohmann::json::parse(words.out.substr(0, words.out.find('\n')));
  EXPECT_EQ(first["error"], "too_long");
  EXPECT_TRUE(first["figures"].is_null());
  EXPECT_NE(words.out.find(R"("figures":"5.00")"), std::string::npos);
  EXPECT_EQ(words.status, 1);

  const Finished pairs = run("--check", too_long + "\n5\tสี่บาท\n");
  EXPECT_EQ(pairs.out,
            "line 1: too long: a line of more than 1 MiB is not read\n"
            "line 2: the words say 4.00, the figures 5.00\n");
  EXPECT_EQ(pairs.status, 1);
}

}  // namespace
