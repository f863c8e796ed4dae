/* A C11 program on the C interface alone, built with -std=c11 -Wall -Wextra -Werror:
   every function of baht.h on tables of cases, the edges of each (a buffer too small,
   ill-formed UTF-8, NaN, 1e-05, the largest amount), and the arguments it refuses.
   Prints each case that fails and exits with 1; prints "passed" and exits with 0. */

#include <inttypes.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "baht/baht.h"

static int failures = 0;

#define EXPECT(condition, ...)                      \
  do {                                              \
    if (!(condition)) {                             \
      ++failures;                                   \
      printf("FAILED %s:%d: ", __FILE__, __LINE__); \
      printf(__VA_ARGS__);                          \
      printf("\n");                                 \
    }                                               \
  } while (0)

/* The figures of `reading`, or why it has none, as the cases below write them. */
static void check_reading(const char* name, baht_status status, const char* out,
                          const baht_reading* reading, baht_status expected_status,
                          const char* expected_text, const char* expected_figures) {
  EXPECT(status == expected_status, "%s: status %d, expected %d (%s)", name, status,
         expected_status, baht_reason_text(status, BAHT_ENGLISH));
  EXPECT(strcmp(out, expected_text) == 0, "%s: reads \"%s\", expected \"%s\"", name, out,
         expected_text);
  EXPECT(strcmp(reading->figures, expected_figures) == 0, "%s: figures \"%s\", expected \"%s\"",
         name, reading->figures, expected_figures);
  EXPECT(reading->text_size == strlen(expected_text) + 1, "%s: text_size %zu, expected %zu", name,
         reading->text_size, strlen(expected_text) + 1);
  EXPECT(reading->struct_size == sizeof(baht_reading), "%s: struct_size changed to %zu", name,
         reading->struct_size);
}

static void test_version(void) {
  char expected[32];
  snprintf(expected, sizeof expected, "%d.%d.%d", BAHT_READING_VERSION_MAJOR,
           BAHT_READING_VERSION_MINOR, BAHT_READING_VERSION_PATCH);
  EXPECT(strcmp(baht_version(), expected) == 0, "baht_version() is %s, the header's %s",
         baht_version(), expected);
  EXPECT(baht_version_number() == BAHT_READING_VERSION, "baht_version_number() is %d, not %d",
         baht_version_number(), BAHT_READING_VERSION);
}

/* Readings that do not fit in a row of the tables. */
#define FIFTEEN_NINES                                                     \
  "เก้าร้อยเก้าสิบเก้าล้าน" \
  "เก้าแสนเก้าหมื่นเก้าพัน" \
  "เก้าร้อยเก้าสิบเก้าล้าน" \
  "เก้าแสนเก้าหมื่นเก้าพัน" \
  "เก้าร้อยเก้าสิบเก้าบาท"
static const char twenty_one_fifty[] = "ยี่สิบเอ็ดบาทห้าสิบสตางค์";
static const char five_million_million[] = "ห้าล้านสามล้านบาทหนึ่งสตางค์";

struct text_case {
  const char* text;
  int style;
  int strictness;
  baht_status status;
  const char* reading;
  const char* figures;
};

static void test_read_text(void) {
  enum { SHOWN = BAHT_STYLE_SHOWN, DOCUMENT = BAHT_STYLE_DOCUMENT };
  static const struct text_case cases[] = {
      {"21.50", SHOWN, BAHT_LENIENT, BAHT_OK, twenty_one_fifty, "21.50"},
      {"1,000", DOCUMENT, BAHT_STRICT, BAHT_OK, "หนึ่งพันบาทถ้วน", "1000.00"},
      {"-5", BAHT_STYLE_SPREADSHEET, BAHT_LENIENT, BAHT_OK, "ลบห้าบาทถ้วน", "-5.00"},
      {"฿ 101", BAHT_STYLE_ENGLISH, BAHT_STRICT, BAHT_OK, "One Hundred One Baht Only", "101.00"},
      {"-5", SHOWN, BAHT_LENIENT, BAHT_INVALID, "", ""},
      {"๕,๐๐๐,๐๐๓,๐๐๐,๐๐๐.๐๐๕", SHOWN, BAHT_STRICT, BAHT_OK, five_million_million,
       "5000003000000.01"},
      {"1000000000000000", SHOWN, BAHT_LENIENT, BAHT_TOO_LARGE, "", ""},
      {"", SHOWN, BAHT_STRICT, BAHT_NOTHING, "", ""},
      {" \t ", SHOWN, BAHT_LENIENT, BAHT_NOTHING, "", ""},
      {"-", SHOWN, BAHT_LENIENT, BAHT_NO_DIGIT, "", ""},
      {"abc", SHOWN, BAHT_STRICT, BAHT_NO_START, "", ""},
      {"12abc", SHOWN, BAHT_LENIENT, BAHT_OK, "สิบสองบาท", "12.00"},
      {"12abc", SHOWN, BAHT_STRICT, BAHT_NOT_WHOLE, "", ""},
      {"12\xff\xfe", SHOWN, BAHT_LENIENT, BAHT_OK, "สิบสองบาท", "12.00"},
      {"999999999999999.99", SHOWN, BAHT_STRICT, BAHT_OK, FIFTEEN_NINES "เก้าสิบเก้าสตางค์",
       "999999999999999.99"},
  };
  for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
    const struct text_case* c = &cases[i];
    char out[BAHT_READING_SIZE];
    baht_reading reading = {.struct_size = sizeof reading};
    const baht_status status = baht_read_text(c->text, strlen(c->text), c->style, c->strictness,
                                              out, sizeof out, &reading);
    check_reading(c->text, status, out, &reading, c->status, c->reading, c->figures);
  }
}

static int same_position(baht_position a, size_t bytes, size_t code_points, size_t utf16_units) {
  return a.bytes == bytes && a.code_points == code_points && a.utf16_units == utf16_units;
}

/* Where the reading stops, counted three ways. */
static void test_positions(void) {
  /* A NUL is a character like any other. */
  static const char nul_between[] = {'7', '\0', '8'};
  static const struct {
    const char* text;
    size_t size; /* 0: strlen(text) */
    int strictness;
    baht_status status;
    size_t position[3];
  } cases[] = {
      {"21.50", 0, BAHT_STRICT, BAHT_OK, {0, 0, 0}},
      {"12abc", 0, BAHT_STRICT, BAHT_NOT_WHOLE, {2, 2, 2}},
      /* ฿ and two Thai digits: nine bytes, three characters; the emoji is two UTF-16
         units, but it is not before the stop. */
      {"฿๑๒😀", 0, BAHT_STRICT, BAHT_NOT_WHOLE, {9, 3, 3}},
      {"฿ $5", 0, BAHT_LENIENT, BAHT_NO_START, {4, 2, 2}},
      {"12\xff", 0, BAHT_STRICT, BAHT_NOT_WHOLE, {2, 2, 2}},
      {nul_between, sizeof nul_between, BAHT_STRICT, BAHT_NOT_WHOLE, {1, 1, 1}},
  };
  for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
    char out[BAHT_READING_SIZE];
    baht_reading reading = {.struct_size = sizeof reading};
    const size_t size = cases[i].size != 0 ? cases[i].size : strlen(cases[i].text);
    const baht_status status = baht_read_text(cases[i].text, size, BAHT_STYLE_SHOWN,
                                              cases[i].strictness, out, sizeof out, &reading);
    const size_t* at = cases[i].position;
    EXPECT(status == cases[i].status && same_position(reading.position, at[0], at[1], at[2]),
           "%s: status %d, at %zu/%zu/%zu", cases[i].text, status, reading.position.bytes,
           reading.position.code_points, reading.position.utf16_units);
  }
}

/* The reading of "21.50" and the same into buffers of every smaller size, guarded by
   a byte after them that must stay as it was. */
static void test_buffer_sizes(void) {
  const char* expected = "ยี่สิบเอ็ดบาทห้าสิบสตางค์";
  const size_t needed = strlen(expected) + 1;
  char out[BAHT_READING_SIZE];
  for (size_t size = 1; size <= needed; ++size) {
    memset(out, '#', sizeof out);
    baht_reading reading = {.struct_size = sizeof reading};
    const baht_status status =
        baht_read_text("21.50", 5, BAHT_STYLE_SHOWN, BAHT_LENIENT, out, size, &reading);
    EXPECT(reading.text_size == needed, "size %zu: text_size %zu, not %zu", size, reading.text_size,
           needed);
    EXPECT(out[size] == '#', "size %zu: written past the buffer", size);
    EXPECT(strcmp(reading.figures, "21.50") == 0, "size %zu: figures \"%s\"", size,
           reading.figures);
    if (size < needed) {
      EXPECT(status == BAHT_ERROR_BUFFER && out[0] == '\0',
             "size %zu: status %d, \"%.*s\": not refused as too small", size, status, (int)size,
             out);
    } else {
      EXPECT(status == BAHT_OK && strcmp(out, expected) == 0, "size %zu: status %d, \"%s\"", size,
             status, out);
    }
  }
  /* A size of 0 asks for no text, only the reading and the size it needs. */
  baht_reading reading = {.struct_size = sizeof reading};
  const baht_status status =
      baht_read_text("21.50", 5, BAHT_STYLE_SHOWN, BAHT_LENIENT, NULL, 0, &reading);
  EXPECT(status == BAHT_OK && reading.text_size == needed && strcmp(reading.figures, "21.50") == 0,
         "no buffer: status %d, text_size %zu, figures \"%s\"", status, reading.text_size,
         reading.figures);
}

struct double_case {
  const char* name;
  double value;
  int style;
  baht_status status;
  const char* reading;
  const char* figures;
};

static void test_read_double(void) {
  const struct double_case cases[] = {
      {"1e-05 is 0.00001", 1e-05, BAHT_STYLE_SHOWN, BAHT_OK, "ศูนย์บาท", "0.00"},
      {"0.1 + 0.2 is 0.30", 0.1 + 0.2, BAHT_STYLE_SHOWN, BAHT_OK, "สามสิบสตางค์", "0.30"},
      {"a half satang rounds up", 0.125, BAHT_STYLE_SHOWN, BAHT_OK, "สิบสามสตางค์", "0.13"},
      {"and away from zero", -0.125, BAHT_STYLE_SPREADSHEET, BAHT_OK, "ลบสิบสามสตางค์", "-0.13"},
      {"2.675 as the cell shows it", 2.675, BAHT_STYLE_SHOWN, BAHT_OK, "สองบาทหกสิบแปดสตางค์",
       "2.68"},
      {"whole", 21.0, BAHT_STYLE_DOCUMENT, BAHT_OK, "ยี่สิบเอ็ดบาทถ้วน", "21.00"},
      {"negative zero", -0.0, BAHT_STYLE_SHOWN, BAHT_OK, "ศูนย์บาท", "0.00"},
      {"negative", -5.0, BAHT_STYLE_SHOWN, BAHT_INVALID, "", ""},
      {"fifteen digits", 123456789012345.0, BAHT_STYLE_ENGLISH, BAHT_OK,
       "One Hundred Twenty-Three Trillion Four Hundred Fifty-Six Billion Seven Hundred "
       "Eighty-Nine Million Twelve Thousand Three Hundred Forty-Five Baht Only",
       "123456789012345.00"},
      {"the largest double below 10^15", 999999999999999.875, BAHT_STYLE_SHOWN, BAHT_OK,
       FIFTEEN_NINES "เก้าสิบสตางค์", "999999999999999.90"},
      {"999999999999999.99 is 10^15", 999999999999999.99, BAHT_STYLE_SHOWN, BAHT_TOO_LARGE, "", ""},
      {"10^15", 1e15, BAHT_STYLE_SHOWN, BAHT_TOO_LARGE, "", ""},
      {"-10^15", -1e15, BAHT_STYLE_SPREADSHEET, BAHT_TOO_LARGE, "", ""},
      {"the largest double", 1.7976931348623157e308, BAHT_STYLE_SHOWN, BAHT_TOO_LARGE, "", ""},
      {"NaN", NAN, BAHT_STYLE_SHOWN, BAHT_NOT_A_NUMBER, "", ""},
      {"infinity", INFINITY, BAHT_STYLE_SHOWN, BAHT_INFINITE, "", ""},
      {"minus infinity", -INFINITY, BAHT_STYLE_ENGLISH, BAHT_INFINITE, "", ""},
      {"the least double", 5e-324, BAHT_STYLE_SHOWN, BAHT_OK, "ศูนย์บาท", "0.00"},
  };
  for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
    const struct double_case* c = &cases[i];
    char out[BAHT_READING_SIZE];
    baht_reading reading = {.struct_size = sizeof reading};
    const baht_status status = baht_read_double(c->value, c->style, out, sizeof out, &reading);
    check_reading(c->name, status, out, &reading, c->status, c->reading, c->figures);
  }
}

struct satang_case {
  const char* name;
  int64_t satang;
  int style;
  baht_status status;
  const char* reading;
  const char* figures;
};

static void test_read_satang(void) {
  static const struct satang_case cases[] = {
      {"baht and satang", 2150, BAHT_STYLE_SHOWN, BAHT_OK, "ยี่สิบเอ็ดบาทห้าสิบสตางค์", "21.50"},
      {"satang alone", 5, BAHT_STYLE_SHOWN, BAHT_OK, "ห้าสตางค์", "0.05"},
      {"zero", 0, BAHT_STYLE_DOCUMENT, BAHT_OK, "ศูนย์บาทถ้วน", "0.00"},
      {"negative", -550, BAHT_STYLE_SPREADSHEET, BAHT_OK, "ลบห้าบาทห้าสิบสตางค์", "-5.50"},
      {"negative without a reading", -1, BAHT_STYLE_SHOWN, BAHT_INVALID, "", ""},
      {"largest amount", 99999999999999999, BAHT_STYLE_ENGLISH, BAHT_OK,
       "Nine Hundred Ninety-Nine Trillion Nine Hundred Ninety-Nine Billion Nine Hundred "
       "Ninety-Nine Million Nine Hundred Ninety-Nine Thousand Nine Hundred Ninety-Nine Baht and "
       "Ninety-Nine Satang",
       "999999999999999.99"},
      {"largest negative", -99999999999999999, BAHT_STYLE_SPREADSHEET, BAHT_OK,
       "ลบ" FIFTEEN_NINES "เก้าสิบเก้าสตางค์", "-999999999999999.99"},
      {"10^15 baht", 100000000000000000, BAHT_STYLE_SHOWN, BAHT_TOO_LARGE, "", ""},
      {"-10^15 baht", -100000000000000000, BAHT_STYLE_SPREADSHEET, BAHT_TOO_LARGE, "", ""},
      {"INT64_MAX", INT64_MAX, BAHT_STYLE_SHOWN, BAHT_TOO_LARGE, "", ""},
      {"INT64_MIN", INT64_MIN, BAHT_STYLE_SPREADSHEET, BAHT_TOO_LARGE, "", ""},
  };
  for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
    const struct satang_case* c = &cases[i];
    char out[BAHT_READING_SIZE];
    baht_reading reading = {.struct_size = sizeof reading};
    const baht_status status = baht_read_satang(c->satang, c->style, out, sizeof out, &reading);
    check_reading(c->name, status, out, &reading, c->status, c->reading, c->figures);
  }
}

/* The clips of `words`, joined by blanks. */
static void clips_of(const baht_spoken_words* words, char* out, size_t size) {
  out[0] = '\0';
  for (size_t i = 0; i < words->count; ++i) {
    const char* clip = baht_vocabulary_clip(words->words[i]);
    if (i > 0) strncat(out, " ", size - strlen(out) - 1);
    strncat(out, clip != NULL ? clip : "(none)", size - strlen(out) - 1);
  }
}

static void test_spoken_words(void) {
  static const struct {
    const char* name;
    baht_amount amount;
    const char* clips;
    const char* first_word;
  } cases[] = {
      {"21.50", {0, "21", 50}, "x20 x10 x01 xbaht x5 x10 xsatang", "ยี่"},
      {"zero", {0, "0", 0}, "x0 xbaht", "ศูนย์"},
      {"negative zero is zero", {1, "0", 0}, "x0 xbaht", "ศูนย์"},
      {"satang alone", {0, "0", 5}, "x5 xsatang", "ห้า"},
      {"a negative amount is not spoken", {1, "5", 0}, "", NULL},
  };
  for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
    baht_spoken_words words = {.struct_size = sizeof words};
    const baht_status status = baht_spoken_words_of(&cases[i].amount, &words);
    char clips[256];
    clips_of(&words, clips, sizeof clips);
    EXPECT(status == BAHT_OK && strcmp(clips, cases[i].clips) == 0,
           "%s: status %d, clips \"%s\", expected \"%s\"", cases[i].name, status, clips,
           cases[i].clips);
    if (cases[i].first_word != NULL && words.count > 0) {
      EXPECT(strcmp(baht_vocabulary_word(words.words[0]), cases[i].first_word) == 0,
             "%s: first word %s, expected %s", cases[i].name, baht_vocabulary_word(words.words[0]),
             cases[i].first_word);
    }
  }
  /* What a reading gives, spoken. */
  char out[BAHT_READING_SIZE];
  baht_reading reading = {.struct_size = sizeof reading};
  baht_read_text("1,000,001", 9, BAHT_STYLE_SHOWN, BAHT_STRICT, out, sizeof out, &reading);
  baht_spoken_words words = {.struct_size = sizeof words};
  baht_spoken_words_of(&reading.amount, &words);
  char clips[256];
  clips_of(&words, clips, sizeof clips);
  EXPECT(strcmp(clips, "x1 x1000000 x01 xbaht") == 0, "1,000,001 is spoken as %s", clips);
}

struct words_case {
  const char* name;
  const char* text;
  baht_status status;
  const char* figures;
  unsigned styles;
  baht_position position;
  baht_position length;
};

#define STYLE_BIT(style) (1u << (style))

static void test_read_words(void) {
  static const struct words_case cases[] = {
      {"document",
       "หนึ่งร้อยเอ็ดบาทถ้วน",
       BAHT_OK,
       "101.00",
       STYLE_BIT(BAHT_STYLE_DOCUMENT),
       {0, 0, 0},
       {0, 0, 0}},
      {"shown and spreadsheet",
       "ยี่สิบเอ็ดบาทห้าสิบสตางค์",
       BAHT_OK,
       "21.50",
       STYLE_BIT(BAHT_STYLE_SHOWN) | STYLE_BIT(BAHT_STYLE_DOCUMENT) |
           STYLE_BIT(BAHT_STYLE_SPREADSHEET),
       {0, 0, 0},
       {0, 0, 0}},
      {"by hand", "ล้านห้าแสนบาท", BAHT_OK, "1500000.00", 0, {0, 0, 0}, {0, 0, 0}},
      {"negative", "ลบ ห้าสิบ สตางค์", BAHT_OK, "-0.50", 0, {0, 0, 0}, {0, 0, 0}},
      {"out of place", "สองสิบ", BAHT_OUT_OF_PLACE, "", 0, {9, 3, 3}, {9, 3, 3}},
      /* หนึ่ง is five characters, and the emoji one character of two UTF-16 units. */
      {"an emoji", "หนึ่ง😀บาท", BAHT_UNKNOWN_WORD, "", 0, {15, 5, 5}, {4, 1, 2}},
      {"ill-formed UTF-8", "หนึ่ง\xe0\xb8บาท", BAHT_UNKNOWN_WORD, "", 0, {15, 5, 5}, {2, 1, 1}},
      {"figures", "21 บาท", BAHT_FIGURES, "", 0, {0, 0, 0}, {1, 1, 1}},
      {"English", "One Baht Only", BAHT_UNKNOWN_WORD, "", 0, {0, 0, 0}, {3, 3, 3}},
      {"unfinished", "ห้าบาทห้าสิบ", BAHT_UNFINISHED, "", 0, {36, 12, 12}, {0, 0, 0}},
      {"too large", "หนึ่งพันล้านล้านบาท", BAHT_TOO_LARGE, "", 0, {36, 12, 12}, {12, 4, 4}},
      {"blanks", "  ", BAHT_NOTHING, "", 0, {0, 0, 0}, {0, 0, 0}},
  };
  for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
    const struct words_case* c = &cases[i];
    baht_words_reading reading = {.struct_size = sizeof reading};
    const baht_status status = baht_read_words(c->text, strlen(c->text), &reading);
    EXPECT(status == c->status, "%s: status %d (%s), expected %d", c->name, status,
           baht_reason_text(status, BAHT_ENGLISH), c->status);
    EXPECT(strcmp(reading.figures, c->figures) == 0 && reading.styles == c->styles,
           "%s: figures \"%s\" styles %u, expected \"%s\" %u", c->name, reading.figures,
           reading.styles, c->figures, c->styles);
    EXPECT(memcmp(&reading.position, &c->position, sizeof c->position) == 0 &&
               memcmp(&reading.length, &c->length, sizeof c->length) == 0,
           "%s: at %zu/%zu/%zu length %zu/%zu/%zu, expected %zu/%zu/%zu length %zu/%zu/%zu",
           c->name, reading.position.bytes, reading.position.code_points,
           reading.position.utf16_units, reading.length.bytes, reading.length.code_points,
           reading.length.utf16_units, c->position.bytes, c->position.code_points,
           c->position.utf16_units, c->length.bytes, c->length.code_points, c->length.utf16_units);
  }
  baht_words_reading reading = {.struct_size = sizeof reading};
  baht_read_words("ลบหนึ่งล้านบาท", strlen("ลบหนึ่งล้านบาท"), &reading);
  EXPECT(reading.amount.negative == 1 && strcmp(reading.amount.baht, "1000000") == 0 &&
             reading.amount.satang == 0,
         "ลบหนึ่งล้านบาท is %d \"%s\" %d", reading.amount.negative, reading.amount.baht,
         reading.amount.satang);
}

static void test_figures(void) {
  static const struct {
    baht_amount amount;
    const char* figures;
  } cases[] = {
      {{0, "0", 50}, "0.50"},
      {{1, "1234567", 89}, "-1,234,567.89"},
      {{0, "100", 0}, "100.00"},
      {{1, "999999999999999", 99}, "-999,999,999,999,999.99"},
  };
  for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
    char out[BAHT_FIGURES_SIZE];
    size_t needed = 0;
    const baht_status status = baht_figures(&cases[i].amount, out, sizeof out, &needed);
    EXPECT(status == BAHT_OK && strcmp(out, cases[i].figures) == 0 &&
               needed == strlen(cases[i].figures) + 1,
           "figures of %s: status %d, \"%s\", needed %zu", cases[i].amount.baht, status, out,
           needed);
  }
  const baht_amount amount = {0, "1234567", 89};
  char small[8];
  memset(small, '#', sizeof small);
  size_t needed = 0;
  EXPECT(baht_figures(&amount, small, 5, &needed) == BAHT_ERROR_BUFFER && small[0] == '\0' &&
             small[5] == '#' && needed == 13,
         "figures into 5 bytes: \"%.5s\", needed %zu", small, needed);
  EXPECT(baht_figures(&amount, NULL, 0, &needed) == BAHT_OK && needed == 13,
         "the size alone: needed %zu", needed);

  static const baht_amount not_amounts[] = {
      {0, "", 0},    {0, "012", 0}, {0, "12a", 0}, {0, "1000000000000000", 0},
      {0, "1", 100}, {0, "1", -1},  {2, "1", 0},
  };
  for (size_t i = 0; i < sizeof not_amounts / sizeof not_amounts[0]; ++i) {
    char out[BAHT_FIGURES_SIZE];
    baht_spoken_words words = {.struct_size = sizeof words};
    EXPECT(baht_figures(&not_amounts[i], out, sizeof out, NULL) == BAHT_ERROR_ARGUMENT &&
               baht_spoken_words_of(&not_amounts[i], &words) == BAHT_ERROR_ARGUMENT,
           "the amount %d \"%s\" %d is taken for one", not_amounts[i].negative, not_amounts[i].baht,
           not_amounts[i].satang);
  }
  /* Fifteen digits fill the baht: no NUL within the field. */
  baht_amount unterminated = {0, "", 0};
  memset(unterminated.baht, '1', sizeof unterminated.baht);
  char out[BAHT_FIGURES_SIZE];
  EXPECT(baht_figures(&unterminated, out, sizeof out, NULL) == BAHT_ERROR_ARGUMENT,
         "baht without a NUL is taken for an amount");
}

static void test_check(void) {
  static const struct {
    const char* name;
    const char* figures;
    const char* words;
    int strictness;
    baht_status status;
    int same;
    baht_status figures_status;
    baht_status words_status;
  } cases[] = {
      {"same", "21.50", "ยี่สิบเอ็ดบาทห้าสิบสตางค์", BAHT_STRICT, BAHT_OK, 1, BAHT_OK, BAHT_OK},
      {"different", "21.50", "ยี่สิบเอ็ดบาท", BAHT_STRICT, BAHT_OK, 0, BAHT_OK, BAHT_OK},
      {"negative", "-1,000", "ลบหนึ่งพันบาทถ้วน", BAHT_STRICT, BAHT_OK, 1, BAHT_OK, BAHT_OK},
      {"zero whatever its sign", "-0.001", "ศูนย์บาท", BAHT_STRICT, BAHT_OK, 1, BAHT_OK, BAHT_OK},
      {"lenient figures", "12abc", "สิบสองบาท", BAHT_LENIENT, BAHT_OK, 1, BAHT_OK, BAHT_OK},
      {"strict figures", "12abc", "สิบสองบาท", BAHT_STRICT, BAHT_NOT_WHOLE, 0, BAHT_NOT_WHOLE,
       BAHT_OK},
      {"no words", "5", "", BAHT_STRICT, BAHT_NOTHING, 0, BAHT_OK, BAHT_NOTHING},
      {"both unread", "abc", "สองสิบ", BAHT_STRICT, BAHT_NO_START, 0, BAHT_NO_START,
       BAHT_OUT_OF_PLACE},
  };
  for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
    baht_check_result result = {.struct_size = sizeof result};
    const baht_status status =
        baht_check(cases[i].figures, strlen(cases[i].figures), cases[i].words,
                   strlen(cases[i].words), cases[i].strictness, &result);
    EXPECT(status == cases[i].status && result.same == cases[i].same &&
               result.figures_status == cases[i].figures_status &&
               result.words_status == cases[i].words_status,
           "%s: status %d same %d, figures %d, words %d", cases[i].name, status, result.same,
           result.figures_status, result.words_status);
  }
  baht_check_result result = {.struct_size = sizeof result};
  baht_check("12abc", 5, "สองสิบ", strlen("สองสิบ"), BAHT_STRICT, &result);
  EXPECT(result.figures_position.bytes == 2 && result.words_position.code_points == 3 &&
             result.words_length.code_points == 3,
         "12abc against สองสิบ: stop %zu, word at %zu of %zu", result.figures_position.bytes,
         result.words_position.code_points, result.words_length.code_points);
  EXPECT(strcmp(result.words.baht, "") == 0 && strcmp(result.figures.baht, "") == 0,
         "no amount, yet baht \"%s\" and \"%s\"", result.figures.baht, result.words.baht);
}

static void test_texts(void) {
  const char* unknown_english = baht_reason_text(1000, BAHT_ENGLISH);
  const char* unknown_thai = baht_reason_text(1000, BAHT_THAI);
  EXPECT(
      unknown_english != NULL && unknown_thai != NULL && strcmp(unknown_english, unknown_thai) != 0,
      "no text for an unknown status");
  for (int status = BAHT_ERROR_ARGUMENT; status <= BAHT_NO_START; ++status) {
    const char* english = baht_reason_text(status, BAHT_ENGLISH);
    const char* thai = baht_reason_text(status, BAHT_THAI);
    EXPECT(english != NULL && thai != NULL && *english != '\0' && *thai != '\0' &&
               strcmp(english, unknown_english) != 0 && strcmp(thai, unknown_thai) != 0 &&
               strcmp(english, thai) != 0,
           "status %d: \"%s\" / \"%s\"", status, english, thai);
    /* Thai texts are in Thai letters. */
    EXPECT(strstr(thai, "\xe0\xb8") != NULL, "status %d: not Thai: %s", status, thai);
    for (int other = BAHT_ERROR_ARGUMENT; other < status; ++other) {
      EXPECT(strcmp(english, baht_reason_text(other, BAHT_ENGLISH)) != 0 &&
                 strcmp(thai, baht_reason_text(other, BAHT_THAI)) != 0,
             "statuses %d and %d say the same", other, status);
    }
  }
  EXPECT(
      strcmp(baht_reason_text(BAHT_TOO_LARGE, BAHT_ENGLISH), "too large: 10^15 baht or more") == 0,
      "BAHT_TOO_LARGE says %s", baht_reason_text(BAHT_TOO_LARGE, BAHT_ENGLISH));
  EXPECT(strcmp(baht_reason_text(BAHT_TOO_LARGE, 7),
                baht_reason_text(BAHT_TOO_LARGE, BAHT_ENGLISH)) == 0,
         "an unknown language is not English");

  EXPECT(baht_vocabulary_size() == 20, "%zu words", baht_vocabulary_size());
  for (size_t i = 0; i < baht_vocabulary_size(); ++i) {
    const char* word = baht_vocabulary_word(i);
    const char* clip = baht_vocabulary_clip(i);
    /* Thai letters are U+0E00 to U+0E7F: E0 B8 or E0 B9 and a third byte. */
    EXPECT(word != NULL && clip != NULL && clip[0] == 'x' &&
               (strncmp(word, "\xe0\xb8", 2) == 0 || strncmp(word, "\xe0\xb9", 2) == 0),
           "word %zu: %s, clip %s", i, word != NULL ? word : "NULL", clip != NULL ? clip : "NULL");
  }
  EXPECT(baht_vocabulary_word(baht_vocabulary_size()) == NULL &&
             baht_vocabulary_clip(baht_vocabulary_size()) == NULL,
         "a word past the end");

  static const char* const names[] = {"shown", "document", "spreadsheet", "english"};
  for (int style = 0; style < 4; ++style) {
    EXPECT(baht_style_name(style) != NULL && strcmp(baht_style_name(style), names[style]) == 0,
           "style %d is named %s", style, baht_style_name(style));
  }
  EXPECT(baht_style_name(4) == NULL && baht_style_name(-1) == NULL, "a style past the end");
}

/* A call not made as the header says is refused, and writes nothing. */
static void test_arguments(void) {
  char out[BAHT_READING_SIZE];
  baht_reading reading;
  memset(&reading, 0x5a, sizeof reading);
  reading.struct_size = sizeof reading;
  const baht_reading untouched = reading;
  const baht_status refused[] = {
      baht_read_text(NULL, 1, BAHT_STYLE_SHOWN, BAHT_LENIENT, out, sizeof out, &reading),
      baht_read_text("1", 1, BAHT_STYLE_SHOWN, BAHT_LENIENT, NULL, 8, &reading),
      baht_read_text("1", 1, BAHT_STYLE_SHOWN, BAHT_LENIENT, out, sizeof out, NULL),
      baht_read_text("1", 1, 4, BAHT_LENIENT, out, sizeof out, &reading),
      baht_read_text("1", 1, -1, BAHT_LENIENT, out, sizeof out, &reading),
      baht_read_text("1", 1, BAHT_STYLE_SHOWN, 2, out, sizeof out, &reading),
      baht_read_double(1.0, 4, out, sizeof out, &reading),
      baht_read_double(NAN, BAHT_STYLE_SHOWN, NULL, 8, &reading),
      baht_read_satang(1, 99, out, sizeof out, &reading),
      baht_spoken_words_of(NULL, NULL),
      baht_read_words(NULL, 3, NULL),
      baht_check("1", 1, NULL, 2, BAHT_LENIENT, NULL),
      baht_figures(NULL, out, sizeof out, NULL),
  };
  for (size_t i = 0; i < sizeof refused / sizeof refused[0]; ++i) {
    EXPECT(refused[i] == BAHT_ERROR_ARGUMENT, "call %zu: status %d", i, refused[i]);
  }
  EXPECT(memcmp(&reading, &untouched, sizeof reading) == 0, "a refused call wrote the reading");

  /* A struct_size too small for this version. */
  reading.struct_size = sizeof reading - 1;
  EXPECT(baht_read_text("1", 1, BAHT_STYLE_SHOWN, BAHT_LENIENT, out, sizeof out, &reading) ==
             BAHT_ERROR_ARGUMENT,
         "a baht_reading too small is taken");
  baht_words_reading words = {.struct_size = 8};
  EXPECT(baht_read_words("บาท", strlen("บาท"), &words) == BAHT_ERROR_ARGUMENT,
         "a baht_words_reading too small is taken");
  /* The empty text may come as NULL. */
  reading.struct_size = sizeof reading;
  EXPECT(baht_read_text(NULL, 0, BAHT_STYLE_SHOWN, BAHT_LENIENT, out, sizeof out, &reading) ==
             BAHT_NOTHING,
         "NULL and 0 are not the empty text");
}

int main(void) {
  test_version();
  test_read_text();
  test_positions();
  test_buffer_sizes();
  test_read_double();
  test_read_satang();
  test_spoken_words();
  test_read_words();
  test_figures();
  test_check();
  test_texts();
  test_arguments();
  if (failures > 0) {
    printf("%d failed\n", failures);
    return 1;
  }
  printf("passed\n");
  return 0;
}
