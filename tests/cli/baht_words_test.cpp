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
#include "terminal_width.h"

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

// The help fits a terminal of 80 columns, as the man page made from it does.
TEST(BahtWords, HelpFitsEightyColumns) {
  const Finished help = run("--help");
  ASSERT_EQ(help.status, 0);
  EXPECT_EQ(baht::test::lines_wider_than(80, help.out), std::vector<std::string>{});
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
       "baht-words: \"-.5\": " + not_valid + "\nbaht-words: \"-,5\": not an amount\n"},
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

// Each line of standard input reaches the engine as it is, read strictly unless
// --lenient says otherwise, and the engine's answer reaches the user: its reading, or
// an empty line and why there is none. A line is an amount even when it looks like an
// option, and a blank one counts as read.
TEST(BahtWords, AnswersEachLineWithTheEnginesReading) {
  for (const std::string line : {"฿21.50", "-h", "", "   ", "7.5 บาท"}) {
    baht::SpokenWords words;
    std::string reading;
    const baht::NoReading why =
        baht::readamount(line, words, reading, baht::Style::shown, baht::Strictness::strict);
    const bool read = why == baht::NoReading::none;
    const Finished r = run("", line + "\n");
    EXPECT_EQ(r.out, (read ? reading : "") + "\n") << line;
    EXPECT_EQ(r.err,
              read ? "" : "baht-words: \"" + line + "\": " + std::string(baht::reason(why)) + "\n")
        << line;
    EXPECT_EQ(r.status, read ? 0 : 1) << line;
  }
  // The engine reads 12abc leniently as twelve baht, strictly not at all.
  for (const auto& [options, strictness] :
       {std::pair{"--lenient", baht::Strictness::lenient},
        std::pair{"--strict", baht::Strictness::strict}, std::pair{"", baht::Strictness::strict}}) {
    baht::SpokenWords words;
    std::string reading;
    const bool read = baht::readamount("12abc", words, reading, baht::Style::shown, strictness) ==
                      baht::NoReading::none;
    EXPECT_EQ(run(options, "12abc\n").out, (read ? reading : "") + "\n") << options;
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
      const bool read = baht::readamount(amount, words, text, style.style,
                                         baht::Strictness::strict) == baht::NoReading::none;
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
      "amount": "101", "figures": "101.00", "reading": "One Hundred One Baht Only",
      "words": ["หนึ่ง", "ร้อย", "เอ็ด", "", "บาท"], "clips": ["x1", "x100", "x01", "xbaht"],
      "clip_sources": ["shipped", "shipped", "shipped", "shipped"], "error": null,
      "position": null})"));
  EXPECT_EQ(nlohmann::json::parse(json.out.substr(newline + 1)), nlohmann::json::parse(R"({
      "amount": "-5", "figures": "-5.00", "reading": "Minus Five Baht Only", "words": [],
      "clips": [],
      "clip_sources": [], "error": null, "position": null})"));
}

// An amount is read only when all of it is one, as --strict says, and the diagnostic
// says where it stops; --lenient reads as the window does, and goes with every style
// and with --check, whose figures it reads, not with --words.
TEST(BahtWords, StrictUnlessLenient) {
  const Finished r = run("-- 12abc 1,000 1,5 ,5 abc -5", "1.2.3\n");
  EXPECT_EQ(r.out, "\nหนึ่งพันบาท\n\n\n\n\n");
  EXPECT_EQ(r.err,
            "baht-words: \"12abc\": not an amount after \"12\": \"abc\"\n"
            "baht-words: \"1,5\": not an amount after \"1\": \",5\"\n"
            "baht-words: \",5\": not an amount\n"
            "baht-words: \"abc\": does not start with an amount: \"a\"\n"
            "baht-words: \"-5\": " +
                not_valid + "\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(run("--strict -- 12abc 1,000 1,5 ,5 abc -5", "1.2.3\n").err, r.err);
  EXPECT_EQ(run("", "1.2.3\n").err, "baht-words: \"1.2.3\": not an amount after \"1.2\": \".3\"\n");
  EXPECT_EQ(run("--style=english -- '฿ 1 250 000.50 บาท' -5").out,
            "One Million Two Hundred Fifty Thousand Baht and Fifty Satang\nMinus Five Baht Only\n");
  const Finished lenient = run("--lenient -- 12abc 1,5");
  EXPECT_EQ(lenient.out, "สิบสองบาท\nสิบห้าบาท\n");
  EXPECT_EQ(lenient.status, 0);

  // In JSON the position counts characters before where the amount stops.
  const auto json = nlohmann::json::parse(run("--json ๑๒abc").out);
  EXPECT_EQ(json["error"], "not_whole");
  EXPECT_EQ(json["position"], 2);
  EXPECT_EQ(json["reading"], "");
  EXPECT_TRUE(json["figures"].is_null());
  EXPECT_TRUE(json["words"].empty());

  const Finished pairs = run("--check", "12abc\tสิบสองบาท\n1,000\tหนึ่งพันบาท\n");
  EXPECT_EQ(pairs.out,
            "line 1: the figures have no reading: not an amount after \"12\": \"abc\"\n");
  EXPECT_EQ(pairs.status, 1);
  EXPECT_EQ(run("--check --lenient", "12abc\tสิบสองบาท\n").status, 0);

  const std::string unknown = "\nTry 'baht-words --help' for more information.\n";
  for (const auto& [options, err] : {
           std::pair{"--words --strict", "options --words and --strict do not go together"},
           std::pair{"--words --lenient", "options --words and --lenient do not go together"},
           std::pair{"--strict --lenient", "options --lenient and --strict do not go together"},
       }) {
    const Finished refused = run(options);
    EXPECT_EQ(refused.status, 2) << options;
    EXPECT_EQ(refused.err, "baht-words: " + std::string(err) + unknown) << options;
  }
}

// Everyday inputs with a typo, or written as another program writes amounts, never
// become an amount without a word: each has no reading and its reason, in words and
// in JSON, unless --lenient asks for the window's reading. Control characters are
// escaped where the diagnostic names them.
TEST(BahtWords, EverydayWrongInputs) {
  struct Case {
    std::string options;
    std::string amount;
    // Read strictly: the diagnostic's reason, and the JSON's error and position.
    std::string reason;
    std::string error;
    int position;
    std::string lenient_figures;  // read leniently; empty for no reading
  };
  const Case cases[] = {
      {"", "21,50", R"(not an amount after "21": ",50")", "not_whole", 2, "2150.00"},
      {"", "1.250,50", R"(not an amount after "1.250": ",50")", "not_whole", 5, "1.25"},
      {"--style=spreadsheet", "5.00-", R"(not an amount after "5.00": "-")", "not_whole", 4,
       "5.00"},
      {"", "1O0", R"(not an amount after "1": "O0")", "not_whole", 1, "1.00"},
      {"", "(5.00)", R"(does not start with an amount: "(")", "no_start", 0, ""},
      {"", "$5", R"(does not start with an amount: "$")", "no_start", 0, ""},
      {"", "\"1,250.00\"", R"(does not start with an amount: "\"")", "no_start", 0, ""},
      {"", "5\u0085", R"(not an amount after "5": "\u0085")", "not_whole", 1, "5.00"},
      {"",
       "\x7f"
       "5",
       R"(does not start with an amount: "\u007f")", "no_start", 0, ""},
      {"", "  \x1b[2J5", R"(does not start with an amount: "\u001b")", "no_start", 2, ""},
  };
  for (const Case& c : cases) {
    const std::string argument = " -- '" + c.amount + "'";
    const Finished strict = run(c.options + argument);
    EXPECT_EQ(strict.status, 1) << c.amount;
    EXPECT_EQ(strict.out, "\n") << c.amount;
    EXPECT_EQ(strict.err.substr(strict.err.find("\": ") + 3), c.reason + "\n") << c.amount;
    const auto json = nlohmann::json::parse(run("--json " + c.options + argument).out);
    EXPECT_EQ(json["error"], c.error) << c.amount;
    EXPECT_EQ(json["position"], c.position) << c.amount;
    EXPECT_TRUE(json["figures"].is_null()) << c.amount;

    const Finished lenient = run("--lenient " + c.options + argument);
    EXPECT_EQ(lenient.status, c.lenient_figures.empty() ? 1 : 0) << c.amount;
    const auto lenient_json =
        nlohmann::json::parse(run("--lenient --json " + c.options + argument).out);
    EXPECT_EQ(lenient_json["figures"], c.lenient_figures.empty()
                                           ? nlohmann::json(nullptr)
                                           : nlohmann::json(c.lenient_figures))
        << c.amount;
  }
  // A word joiner, invisible, counts as nothing in figures, as between words.
  EXPECT_EQ(run("-- '1\u2060000'").out, run("1000").out);
}

TEST(BahtWords, JsonCarriesTheStyledReadingAndTheSpokenWords) {
  // The JSON carries the styled text; the words are what the Sound button speaks,
  // nothing for a negative amount.
  const Finished json = run("--json --style=spreadsheet -- 101 -5");
  const auto newline = json.out.find('\n');
  ASSERT_NE(newline, std::string::npos);
  EXPECT_EQ(nlohmann::json::parse(json.out.substr(0, newline)), nlohmann::json::parse(R"({
      "amount": "101", "figures": "101.00", "reading": "หนึ่งร้อยหนึ่งบาทถ้วน",
      "words": ["หนึ่ง", "ร้อย", "เอ็ด", "", "บาท"],
      "clips": ["x1", "x100", "x01", "xbaht"],
      "clip_sources": ["shipped", "shipped", "shipped", "shipped"], "error": null,
      "position": null})"));
  EXPECT_EQ(nlohmann::json::parse(json.out.substr(newline + 1)), nlohmann::json::parse(R"({
      "amount": "-5", "figures": "-5.00", "reading": "ลบห้าบาทถ้วน", "words": [], "clips": [],
      "clip_sources": [],
      "error": null, "position": null})"));
}

TEST(BahtWords, LongLines) {
  const std::string line = std::string(200000, ' ') + "7";
  EXPECT_EQ(run("", line + "\n" + line).out, "เจ็ดบาท\nเจ็ดบาท\n");
}

// Any argument gives valid JSON, control characters and bytes that are not UTF-8
// included (standard input must be text: see RefusesInputThatIsNotText).
TEST(BahtWords, JsonForAnyArgument) {
  const Finished r =
      run(R"run(--json -- 21.50 "$(printf '"\\\001')" "$(printf '\377\3765')" 1e400)run");
  std::vector<nlohmann::json> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = r.out.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(nlohmann::json::parse(r.out.substr(start, end - start)));
  }
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"amount": "21.50", "figures": "21.50",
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
  EXPECT_EQ(lines[2]["position"], 0);
  EXPECT_EQ(lines[3]["error"], "not_whole");
  EXPECT_EQ(lines[3]["position"], 1);
  EXPECT_EQ(lines[3]["reading"], "");
  EXPECT_TRUE(lines[3]["words"].empty());
  EXPECT_EQ(r.status, 1);
}

// Text in UTF-16, as `big_endian` or little-endian bytes, with a byte-order mark or not.
std::string utf16_bytes(std::u16string_view text, bool big_endian, bool mark) {
  std::string bytes;
  for (const char16_t unit : mark ? u"\uFEFF" + std::u16string(text) : std::u16string(text)) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += big_endian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

// Standard input that is not text in UTF-8 is refused once, at the first line that
// shows it, with what it looks like and where, in every mode: the lines before it are
// answered, none from it on.
TEST(BahtWords, RefusesInputThatIsNotText) {
  const std::string not_read = ": convert it to UTF-8; line 1 and those after it were not read\n";
  const std::string like_utf16 = "baht-words: standard input looks like UTF-16 ";
  struct Case {
    const char* why;
    std::string input;
    std::string err;
  };
  const Case cases[] = {
      {"little-endian with its mark", utf16_bytes(u"21.50\n1,250\n", false, true),
       like_utf16 + "(it starts with the byte-order mark FF FE)" + not_read},
      {"big-endian with its mark", utf16_bytes(u"21.50\n", true, true),
       like_utf16 + "(it starts with the byte-order mark FE FF)" + not_read},
      {"little-endian without", utf16_bytes(u"21.50\r\n1,250\r\n", false, false),
       like_utf16 + "(every other byte of line 1 is 00 or 0E)" + not_read},
      {"big-endian without", utf16_bytes(u"21.50\n", true, false),
       like_utf16 + "(every other byte of line 1 is 00 or 0E)" + not_read},
      {"Thai without", utf16_bytes(u"๒๑\n", false, false),
       like_utf16 + "(every other byte of line 1 is 00 or 0E)" + not_read},
  };
  for (const Case& c : cases) {
    for (const char* options :
         {"", "--lenient", "--json", "--words", "--check", "--check --lenient"}) {
      const Finished r = run(options, c.input);
      EXPECT_EQ(r.status, 6) << c.why << ' ' << options;
      EXPECT_EQ(r.out, "") << c.why << ' ' << options;
      EXPECT_EQ(r.err, c.err) << c.why << ' ' << options;
    }
  }
  // Read leniently, 2 is all that is read of 2\0 1\0 (21 in UTF-16) but for its NUL.
  EXPECT_EQ(run("--lenient", "5\n" + utf16_bytes(u"21", false, false) + "\n").err,
            like_utf16 +
                "(every other byte of line 2 is 00 or 0E): convert it to UTF-8; line 2 "
                "and those after it were not read\n");

  const Finished latin = run("", "21.50\n\xE9\n5\n");
  EXPECT_EQ(latin.out, "ยี่สิบเอ็ดบาทห้าสิบสตางค์\n");
  EXPECT_EQ(latin.err,
            "baht-words: standard input is not UTF-8 (line 2, byte 1: E9): convert it to UTF-8; "
            "line 2 and those after it were not read\n");
  EXPECT_EQ(latin.status, 6);
  const Finished nul = run("--words", "ห้าบาท\nห้า" + std::string(1, '\0') + "บาท\n");
  EXPECT_EQ(nul.out, "5.00\n");
  EXPECT_EQ(nul.err,
            "baht-words: standard input is not text (line 2, byte 10 is NUL); line 2 and those "
            "after it were not read\n");
  EXPECT_EQ(nul.status, 6);
}

// With one word recorded, "clip_sources" says which of the clips is the user's, beside
// keys that are as they were.
TEST(BahtWords, JsonSaysWhereEachClipComesFrom) {
  const std::string data_home = (scratch() / "data_home").string();
  std::filesystem::create_directories(data_home + "/baht-reader/voice");
  std::ofstream(data_home + "/baht-reader/voice/x10.wav") << "a recording";

  const Finished r = run("--json 21.50 -1", "", "XDG_DATA_HOME=" + data_home);
  EXPECT_EQ(r.out,
            R"({"amount":"21.50","figures":"21.50","reading":"ยี่สิบเอ็ดบาทห้าสิบสตางค์",)"
            R"("words":["ยี่","สิบ","เอ็ด","","บาท","ห้า","สิบ","สตางค์"],)"
            R"("clips":["x20","x10","x01","xbaht","x5","x10","xsatang"],)"
            R"("clip_sources":["shipped","own","shipped","shipped","shipped","own","shipped"],)"
            R"("error":null,"position":null})"
            "\n"
            R"({"amount":"-1","figures":null,"reading":"","words":[],"clips":[],"clip_sources":[],)"
            R"("error":"invalid",)"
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
  const Finished r =
      run("--words --json หนึ่งร้อยเอ็ดบาทถ้วน 'ห้าบาท xyz' '' "
          "ลบหนึ่งล้านสองแสนสามหมื่นสี่พันห้าร้อยหกสิบเจ็ดบาทแปดสิบเก้าสตางค์");
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')),
            R"({"text":"หนึ่งร้อยเอ็ดบาทถ้วน","baht":"101","satang":0,"negative":false,)"
            R"("figures":"101.00","styles":["document"],"error":null,"position":null})");
  std::vector<nlohmann::json> lines;
  std::istringstream out(r.out);
  for (std::string line; std::getline(out, line);) lines.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(lines.size(), 4u);
  // The position counts characters, not bytes.
  EXPECT_EQ(lines[1]["error"], "after_the_end");
  EXPECT_EQ(lines[1]["position"], 7);
  EXPECT_TRUE(lines[1]["figures"].is_null() && lines[1]["baht"].is_null());
  EXPECT_EQ(lines[2]["figures"], "");
  EXPECT_TRUE(lines[2]["error"].is_null());
  // The figures without grouping, as the JSON of amounts writes them.
  EXPECT_EQ(lines[3]["figures"], "-1234567.89");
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
            "line 8: the figures have no reading: not an amount after \"1\": \"e15\"; the words "
            "say no amount: too large: 10^15 baht or more: \"ล้าน\" at character 13\n"
            "line 9: the figures have no reading: does not start with an amount: \"a\"\n"
            "line 10: the words say no amount: text after the amount's last unit: \"ครับ\" at "
            "character 14\n"
            "line 12: not FIGURES<TAB>WORDS: the line has no tab\n"
            "line 14: the words say no amount: the words end before the amount does\n"
            "line 15: the figures have no reading: not an amount after \"100\": \"O\"\n"
            "line 16: no figures; no words\n"
            "line 17: no words\n"
            "line 18: no figures\n"
            "line 19: the figures have no reading: not an amount after \"5\": \"\\u0085\"\n");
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
