/* SPDX-License-Identifier: MIT */
/* The reading engine's C interface, for every language that reaches native code
   through C: amounts in figures, from text, a double or a count of satang, read in
   Thai or English words; amounts in Thai words read back; the words a reading speaks.

   - Every name starts with baht_ or BAHT_, and only the functions below are exported
     by the shared library, libbaht-reading.so.1.
   - The caller owns every buffer and struct: each output buffer comes with its size,
     nothing is ever written past it, and a text written into one ends with a NUL.
     A buffer too small for a text is answered with BAHT_ERROR_BUFFER and the size
     the text needs. Nothing is allocated that the caller must free.
   - No global state: any number of threads may call any function at once. The
     readings allocate nothing; baht_figures may allocate a few bytes, and a failed
     allocation ends the program: no C++ exception ever reaches the caller.
   - Texts in are UTF-8 with their length in bytes (a NUL is a character like any
     other); each ill-formed sequence reads as one U+FFFD. Texts out are UTF-8.
   - A style, a strictness, a language or a status is passed as an int, so that any
     value a caller may hold is one the library can refuse: the enums name them.
   - A result struct starts with struct_size, which the caller sets to
     sizeof(the struct) before the call (baht_reading r = {.struct_size = sizeof r};):
     a later version of the library may add fields at the end, and writes only those
     that the caller's size holds. */
#ifndef BAHT_BAHT_H
#define BAHT_BAHT_H

#include <stddef.h>
#include <stdint.h>

/* BAHT_READING_VERSION_MAJOR, _MINOR, _PATCH and BAHT_READING_VERSION (20100 for
   2.1.0): the version of the header, against baht_version_number() for the
   library's. */
#include "baht/version_number.h"

#if defined(__GNUC__)
#define BAHT_API __attribute__((visibility("default")))
#else
#define BAHT_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* What a call gives: 0 for a reading, a positive reason for an amount that has none,
   a negative code for a call that was not made as this header says. The values stay
   as they are; new reasons take new values. */
typedef enum baht_status {
  BAHT_OK = 0,
  BAHT_NOTHING = 1,      /* nothing to read: the empty text, or blanks alone */
  BAHT_INVALID = 2,      /* negative (in a style that reads no negative amount), or a
                            fraction of a baht in the baht part */
  BAHT_TOO_LARGE = 3,    /* 10^15 baht or more */
  BAHT_NO_DIGIT = 4,     /* figures without a digit: not an amount (-, ., &H) */
  BAHT_NOT_WHOLE = 5,    /* read strictly, more than an amount (12abc, 1,5, 1.2.3) */
  BAHT_NOT_A_NUMBER = 6, /* a double that is NaN */
  BAHT_INFINITE = 7,     /* a double that is infinite */
  /* An amount in words that says none: */
  BAHT_FIGURES = 8,             /* a digit, Thai or Arabic: figures, not words */
  BAHT_UNKNOWN_WORD = 9,        /* text that is none of the words of an amount */
  BAHT_OUT_OF_PLACE = 10,       /* a word that cannot follow the ones before it */
  BAHT_UNFINISHED = 11,         /* the text ends where the amount needs more */
  BAHT_SATANG_TOO_LARGE = 12,   /* 100 satang or more */
  BAHT_SATANG_BEFORE_BAHT = 13, /* satang words before the baht */
  BAHT_AFTER_THE_END = 14,      /* text after the amount's last unit */
  /* Figures again: */
  BAHT_NO_START = 15, /* what the text starts with cannot start an amount (abc, $5, (5.00)) */
  /* The caller's errors: */
  BAHT_ERROR_BUFFER = -1,  /* the output buffer is too small for the text */
  BAHT_ERROR_ARGUMENT = -2 /* a null pointer with a size, an unknown style,
                              strictness or language, a struct_size too small */
} baht_status;

/* The ways a reading can be written. */
typedef enum baht_style {
  /* As the window shows it: หนึ่งร้อยเอ็ดบาท. */
  BAHT_STYLE_SHOWN = 0,
  /* With ถ้วน after a whole number of baht: หนึ่งร้อยเอ็ดบาทถ้วน. */
  BAHT_STYLE_DOCUMENT = 1,
  /* As spreadsheets' BAHTTEXT: หนึ่งร้อยหนึ่งบาทถ้วน, a negative amount with ลบ. */
  BAHT_STYLE_SPREADSHEET = 2,
  /* In English: One Hundred One Baht Only, a negative amount with Minus. */
  BAHT_STYLE_ENGLISH = 3
} baht_style;

/* How much of a text must be an amount for it to be read. */
typedef enum baht_strictness {
  BAHT_LENIENT = 0, /* as the amount box reads: the number the text starts with, the
                       rest passed over (12abc is twelve baht) */
  BAHT_STRICT = 1   /* all of it, or BAHT_NOT_WHOLE */
} baht_strictness;

typedef enum baht_language { BAHT_ENGLISH = 0, BAHT_THAI = 1 } baht_language;

/* The sizes of the texts and lists below, with their NUL. */
#define BAHT_READING_SIZE 1024 /* any reading, in any style */
#define BAHT_FIGURES_SIZE 24   /* any amount in figures, grouped or plain */
#define BAHT_BAHT_SIZE 16      /* fifteen digits of baht */
#define BAHT_WORDS_MAX 128     /* the words an amount is spoken in */

/* Where a text stops being read, or a length, counted three ways. */
typedef struct baht_position {
  size_t bytes;       /* of the UTF-8 text given */
  size_t code_points; /* as Python counts a str */
  size_t utf16_units; /* as JavaScript, Java and .NET count a string */
} baht_position;

/* An amount exactly: a whole number of baht below 10^15 and 0 to 99 satang. */
typedef struct baht_amount {
  int negative;              /* 1 for a negative amount (zero may keep its sign), 0 else */
  char baht[BAHT_BAHT_SIZE]; /* the baht in decimal digits, without leading zeros:
                                "0" for none; NUL-terminated */
  int satang;                /* 0 to 99 */
} baht_amount;

/* An amount in figures, read. */
typedef struct baht_reading {
  size_t struct_size; /* set by the caller: sizeof(baht_reading) */
  /* The size the reading needs in `out`, with its NUL: 1 when there is none. */
  size_t text_size;
  /* With BAHT_OK, the amount read: its sign only where the style reads a negative
     amount (spreadsheet, English). Otherwise no amount: baht "" and the rest 0. */
  baht_amount amount;
  /* With BAHT_OK, the amount in plain figures: "21.50", "-5.00", "5000003000000.00";
     otherwise "". */
  char figures[BAHT_FIGURES_SIZE];
  /* With BAHT_NOT_WHOLE, where the amount stops: the length of the longest start of
     the text that is an amount (2 for 12abc). With BAHT_NO_START, where the character
     stands that cannot start one (2 for "฿ $5"). 0 otherwise. */
  baht_position position;
} baht_reading;

/* The words an amount is spoken in, in order: each an index into the vocabulary
   (baht_vocabulary_word, baht_vocabulary_clip). */
typedef struct baht_spoken_words {
  size_t struct_size; /* set by the caller: sizeof(baht_spoken_words) */
  size_t count;
  unsigned char words[BAHT_WORDS_MAX];
} baht_spoken_words;

/* An amount in Thai words, read back. */
typedef struct baht_words_reading {
  size_t struct_size; /* set by the caller: sizeof(baht_words_reading) */
  /* With BAHT_OK, the amount the words say and its plain figures; otherwise baht ""
     and figures "", the rest 0. */
  baht_amount amount;
  char figures[BAHT_FIGURES_SIZE];
  /* With BAHT_OK, the styles that write exactly this text for this amount, a bit
     (1u << style) each: none for a form only people write. Never English. */
  unsigned styles;
  /* For a reason other than BAHT_NOTHING, the first word that does not fit: where it
     starts and its length (for BAHT_SATANG_TOO_LARGE the satang and their unit, for
     BAHT_FIGURES the first digit; for BAHT_UNFINISHED the end of the text, of length
     0). Otherwise 0. */
  baht_position position;
  baht_position length;
} baht_words_reading;

/* Figures against words, as baht_check reads them. */
typedef struct baht_check_result {
  size_t struct_size; /* set by the caller: sizeof(baht_check_result) */
  /* 1 when both sides read and say the same amount (zero whatever its sign), 0 else. */
  int same;
  /* Each side as baht_read_text (in the spreadsheet style, so that a negative amount
     is read) and baht_read_words give it. */
  baht_status figures_status;
  baht_amount figures;
  baht_position figures_position;
  baht_status words_status;
  baht_amount words;
  baht_position words_position;
  baht_position words_length;
} baht_check_result;

/* Reads the amount typed in `text` (`text_size` bytes), as the window's amount box
   reads it, in `style` and `strictness`; writes the reading into `out` (`out_size`
   bytes) and the rest into `*reading`.
   - A baht sign ฿ or the code THB before the number and blanks around it are passed
     over; the digits, ASCII or Thai, may be grouped in threes; the satang after the
     point are rounded half up to the nearest satang.
   - Returns BAHT_OK with the reading; BAHT_NOTHING for the empty text or blanks
     alone; or the reason there is no reading (BAHT_INVALID, BAHT_TOO_LARGE,
     BAHT_NO_DIGIT, BAHT_NOT_WHOLE, BAHT_NO_START), with `out` the empty text.
   - `out_size` 0 asks for no text (`out` may then be NULL): the status is the
     reading's. Otherwise an `out` too small for the reading holds the empty text and
     the status is BAHT_ERROR_BUFFER; reading->text_size is the size it needs, and
     the rest of *reading is filled in all the same. BAHT_READING_SIZE is always
     enough.
   - BAHT_ERROR_ARGUMENT, with nothing written, for a NULL `text` with a size, a NULL
     `out` with a size, a NULL `reading` or one whose struct_size is too small, or an
     unknown style or strictness. */
BAHT_API baht_status baht_read_text(const char* text, size_t text_size, int style, int strictness,
                                    char* out, size_t out_size, baht_reading* reading);

/* Reads `value` as a spreadsheet shows its cell: the shortest decimal that gives back
   the double, written without an exponent (1e-05 is 0.00001, zero baht; 0.1 + 0.2 is
   0.30000000000000004, thirty satang), rounded half away from zero to the satang,
   then read as baht_read_text reads those figures. NaN is BAHT_NOT_A_NUMBER,
   infinity BAHT_INFINITE, and 10^15 or more either way BAHT_TOO_LARGE (note that
   999999999999999.99 as a double is 10^15). Otherwise as baht_read_text. */
BAHT_API baht_status baht_read_double(double value, int style, char* out, size_t out_size,
                                      baht_reading* reading);

/* Reads `satang`, hundredths of a baht, exactly: -550 is -5.50, read as
   baht_read_text reads those figures. 10^15 baht (10^17 satang) or more either way,
   INT64_MIN included, is BAHT_TOO_LARGE. Otherwise as baht_read_text. */
BAHT_API baht_status baht_read_satang(int64_t satang, int style, char* out, size_t out_size,
                                      baht_reading* reading);

/* The words the Sound button speaks for `amount` (as read by the functions above or
   below), into `*words`: the Thai reading of its value, in order, each an index for
   baht_vocabulary_word and baht_vocabulary_clip. A negative amount is not spoken:
   count 0 (zero is zero whatever its sign). Returns BAHT_OK, or BAHT_ERROR_ARGUMENT
   for a NULL pointer, a struct_size too small, or an amount that is not one (baht not
   1 to 15 digits without a leading zero, satang outside 0 to 99, negative neither 0
   nor 1). */
BAHT_API baht_status baht_spoken_words_of(const baht_amount* amount, baht_spoken_words* words);

/* Reads `text` (`text_size` bytes) as an amount written in Thai words, in the forms
   the styles write and those people write by hand (หนึ่งร้อยเอ็ดบาทถ้วน, ลบห้าสิบสตางค์,
   ล้านห้าแสนบาท, an amount in parentheses), into `*result`. Returns BAHT_OK;
   BAHT_NOTHING for blanks alone; or the reason the text says no amount, with where
   the first word that does not fit starts and its length. A text with a digit is
   BAHT_FIGURES; English words are BAHT_UNKNOWN_WORD. BAHT_ERROR_ARGUMENT, with
   nothing written, for a NULL `text` with a size or a NULL or too small `result`. */
BAHT_API baht_status baht_read_words(const char* text, size_t text_size,
                                     baht_words_reading* result);

/* Writes `amount` in figures grouped by commas into `out` (`out_size` bytes): a minus
   sign when negative, the baht in groups of three, a point and two digits of satang
   (-1,234,567.89, 0.50). `*needed`, unless `needed` is NULL, receives the size the
   figures take with their NUL (BAHT_FIGURES_SIZE is always enough). Returns BAHT_OK,
   BAHT_ERROR_BUFFER (`out` then holds the empty text when out_size is not 0), or
   BAHT_ERROR_ARGUMENT for a NULL `amount`, a NULL `out` with a size, or an amount
   that is not one (as for baht_spoken_words_of). */
BAHT_API baht_status baht_figures(const baht_amount* amount, char* out, size_t out_size,
                                  size_t* needed);

/* Whether `figures` and `words` say the same amount: the figures read as
   baht_read_text reads them in the spreadsheet style (so that a negative amount is
   read) and `strictness`, the words as baht_read_words reads them. Returns BAHT_OK
   when both read, result->same telling whether they agree; otherwise the figures'
   status when they have no reading, else the words'; result holds both sides.
   BAHT_ERROR_ARGUMENT, with nothing written, for a NULL text with a size, a NULL or
   too small `result`, or an unknown strictness. */
BAHT_API baht_status baht_check(const char* figures, size_t figures_size, const char* words,
                                size_t words_size, int strictness, baht_check_result* result);

/* What `status` means, in `language` (English for an unknown language), as a static
   NUL-terminated UTF-8 text: "too large: 10^15 baht or more",
   "จำนวนเงินมากเกินไป: ตั้งแต่ 10^15 บาทขึ้นไป". A value that is no status has a text
   saying so. Never NULL. */
BAHT_API const char* baht_reason_text(int status, int language);

/* The words of the readings, each at its index: 20 of them in this version, indices
   from 0 to baht_vocabulary_size() - 1 (look the words up by index, since a new
   version may add words and number them otherwise). baht_vocabulary_word gives the
   word in UTF-8 (ยี่), baht_vocabulary_clip the name of its recorded clip (x20, the
   file x20.wav among the clips), as baht-words --json names the clips of a reading;
   both static and NUL-terminated, NULL for an index past the end. (Inside a reading
   the Sound button says a word in its connected form, x20-connected.wav where there
   is one, and the last word and บาท before satang in full.) */
BAHT_API size_t baht_vocabulary_size(void);
BAHT_API const char* baht_vocabulary_word(size_t index);
BAHT_API const char* baht_vocabulary_clip(size_t index);

/* The name of `style` ("shown", "document", "spreadsheet", "english"), as the
   command line baht-words names it with --style; NULL for a value that is no style,
   so that a binding can list the styles by counting up from 0. */
BAHT_API const char* baht_style_name(int style);

/* The library's version, "2.1.0", and as a number, 20100, to compare with
   BAHT_READING_VERSION, the version of the header a program was built with. */
BAHT_API const char* baht_version(void);
BAHT_API int baht_version_number(void);

#ifdef __cplusplus
}
#endif

#endif /* BAHT_BAHT_H */
