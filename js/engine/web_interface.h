/* SPDX-License-Identifier: MIT */
/* What the npm package's JavaScript calls in the WebAssembly module: the readings of
   many amounts in one call; and through the C interface (baht/baht.h), an amount's
   figures and spoken words, words read back, and figures checked against words. Texts
   come in UTF-8, which JavaScript writes fastest, with their lengths in UTF-16 units;
   answers go out in UTF-16, as JavaScript holds its strings, and every position is in
   UTF-16 units. The JavaScript reads the structs below by their offsets, which the
   module's source checks; pointers and size_t are 32 bits wide here. */
#ifndef BAHT_WEB_INTERFACE_H
#define BAHT_WEB_INTERFACE_H

#include <stdint.h>

#include "baht/baht.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The room for the amounts of one call and their answers, owned by the module: the
   package makes one when it is loaded and reuses it for every call. */
typedef struct bahtweb_batch bahtweb_batch;

/* What an amount of the room is. */
enum bahtweb_kind {
  BAHTWEB_TEXT = 0,         /* a text, read in the call's strictness */
  BAHTWEB_NUMBER = 1,       /* a number's figures, read leniently: they are all an amount */
  BAHTWEB_NOT_A_NUMBER = 2, /* NaN, with no text */
  BAHTWEB_INFINITE = 3,     /* an infinity, with no text */
  BAHTWEB_SATANG = 4,       /* a number of hundredths of a baht, with no text: a whole
                               number below 2^53 in magnitude */
  BAHTWEB_WIDE_NUMBER = 5   /* a number of 2^46 to 10^15 in magnitude, with no text,
                               read as its shortest decimal (String(number)) */
};

/* One amount's answer: its reading stands in the answers' text, ending at
   reading_end, counted from that text's start. Without a reading it is empty. */
typedef struct bahtweb_answer {
  int32_t status; /* a baht_status */
  uint32_t reading_end;
  uint32_t position; /* for BAHT_NOT_WHOLE and BAHT_NO_START: where, in the amount's text */
} bahtweb_answer;

typedef struct bahtweb_answers {
  const uint16_t* text;
  uint32_t text_size; /* in UTF-16 units */
  const bahtweb_answer* answers;
} bahtweb_answers;

/* The rest of an amount's reading: its plain figures ("-1234.50"), the words it is
   spoken in, as the vocabulary's indices (none for a negative amount), and how many
   UTF-16 units of its text were read: all of them, but where a lenient reading
   stopped short (3 of 100O), as AmountReading::read_length counts them. */
typedef struct bahtweb_details {
  int32_t status;
  uint32_t count;
  char figures[BAHT_FIGURES_SIZE];
  uint8_t words[BAHT_WORDS_MAX];
  uint32_t read_length;
} bahtweb_details;

/* Amounts in words read back: the status, and for BAHT_OK the styles (a bit
   1u << style for each that writes the text) and the figures, plain ("-1234.50") and
   grouped ("-1,234.50"); for any other reason but BAHT_NOTHING, where the first word
   that does not fit starts, and its length. */
typedef struct bahtweb_words_answer {
  int32_t status;
  uint32_t styles;
  uint32_t position;
  uint32_t length;
  char figures[BAHT_FIGURES_SIZE];
  char grouped[BAHT_FIGURES_SIZE];
} bahtweb_words_answer;

/* Figures checked against words: baht_check's answer, each side's amount as plain
   figures ("" for a side without one). */
typedef struct bahtweb_check_answer {
  int32_t status;
  int32_t same;
  int32_t figures_status;
  uint32_t figures_position;
  int32_t words_status;
  uint32_t words_position;
  uint32_t words_length;
  char figures[BAHT_FIGURES_SIZE];
  char words[BAHT_FIGURES_SIZE];
} bahtweb_check_answer;

/* A new batch. Wherever the module's memory cannot grow, the module traps. */
bahtweb_batch* bahtweb_batch_new(void);

/* Room for `count` amounts, laid out from the pointer returned (8-aligned), which the
   caller fills:
     double satang[count];       amount k's satang, for BAHTWEB_SATANG, or the
                                 number itself, for BAHTWEB_WIDE_NUMBER
     uint32_t units[count];      the length of amount k's text in UTF-16 units
     uint8_t kinds[count];       what amount k is: a bahtweb_kind
   The room stays valid until the next call of this function. */
uint8_t* bahtweb_batch_input(bahtweb_batch* batch, uint32_t count);

/* Room for `text_size` bytes of the amounts' texts, which the caller fills with them in
   UTF-8, well formed, run together. Valid until the next call of this function. */
uint8_t* bahtweb_batch_texts(bahtweb_batch* batch, uint32_t text_size);

/* Reads the `count` amounts of the room, in `style` and `strictness`, as
   baht_read_text reads them, and answers them all with their readings. The answers
   stay valid until the next call on the batch. NULL for an unknown style or
   strictness. */
const bahtweb_answers* bahtweb_batch_read(bahtweb_batch* batch, uint32_t count, int style,
                                          int strictness);

/* Reads the room's first text as baht_read_words does. */
const bahtweb_words_answer* bahtweb_read_words(bahtweb_batch* batch);

/* Checks the room's first text, figures, against its second, words, as baht_check
   does in `strictness`. */
const bahtweb_check_answer* bahtweb_check(bahtweb_batch* batch, int strictness);

/* Reads the room's first amount as bahtweb_batch_read does, and answers with its
   figures and spoken words. NULL for an unknown style or strictness. */
const bahtweb_details* bahtweb_read_details(bahtweb_batch* batch, int style, int strictness);

#ifdef __cplusplus
}
#endif

#endif /* BAHT_WEB_INTERFACE_H */
