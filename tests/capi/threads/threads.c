/* Two threads read at once, each its own amounts in its own style, over and over,
   through every function of the C interface that reads, and check each answer
   against the one the main thread got before either started. Exits with 1, naming
   the amount, when an answer differs; ThreadSanitizer reports any data race. */

#include <pthread.h>
#include <stdio.h>
#include <string.h>

#include "baht/baht.h"

#define ROUNDS 300
#define AMOUNTS 6

struct answer {
  baht_status status;
  char text[BAHT_READING_SIZE];
  baht_reading reading;
  baht_spoken_words words;
  baht_words_reading back;
};

struct work {
  const char* amounts[AMOUNTS];
  int style;
  struct answer expected[AMOUNTS];
  int failed;
};

static void answer(const char* amount, int style, struct answer* out) {
  memset(out, 0, sizeof *out);
  out->reading.struct_size = sizeof out->reading;
  out->words.struct_size = sizeof out->words;
  out->back.struct_size = sizeof out->back;
  out->status = baht_read_text(amount, strlen(amount), style, BAHT_LENIENT, out->text,
                               sizeof out->text, &out->reading);
  if (out->status == BAHT_OK) baht_spoken_words_of(&out->reading.amount, &out->words);
  /* The reading read back, and the same amount from a double. */
  baht_read_words(out->text, strlen(out->text), &out->back);
  char again[BAHT_READING_SIZE];
  baht_reading from_double = {.struct_size = sizeof from_double};
  baht_read_double(2150.25, style, again, sizeof again, &from_double);
  out->status |= strcmp(from_double.figures, "2150.25") == 0 ? 0 : 0x100;
}

static int same_amount(const baht_amount* a, const baht_amount* b) {
  return a->negative == b->negative && strcmp(a->baht, b->baht) == 0 && a->satang == b->satang;
}

/* Field by field: the structs' padding holds nothing. */
static int same_answer(const struct answer* a, const struct answer* b) {
  return a->status == b->status && strcmp(a->text, b->text) == 0 &&
         a->reading.text_size == b->reading.text_size &&
         same_amount(&a->reading.amount, &b->reading.amount) &&
         strcmp(a->reading.figures, b->reading.figures) == 0 &&
         a->reading.position.code_points == b->reading.position.code_points &&
         a->words.count == b->words.count &&
         memcmp(a->words.words, b->words.words, a->words.count) == 0 &&
         same_amount(&a->back.amount, &b->back.amount) && a->back.styles == b->back.styles &&
         a->back.position.utf16_units == b->back.position.utf16_units;
}

static void* read_in_turn(void* argument) {
  struct work* work = argument;
  for (int round = 0; round < ROUNDS; ++round) {
    for (int i = 0; i < AMOUNTS; ++i) {
      struct answer got;
      answer(work->amounts[i], work->style, &got);
      if (!same_answer(&got, &work->expected[i])) {
        printf("%s read otherwise in round %d: %s\n", work->amounts[i], round, got.text);
        work->failed = 1;
        return NULL;
      }
    }
  }
  return NULL;
}

int main(void) {
  struct work works[2] = {
      {{"21.50", "1,000,001", "999999999999999.99", "12abc", "-5", "฿ 0.75"},
       BAHT_STYLE_SHOWN,
       {{0}},
       0},
      {{"7.07", "-1234567.89", "100", "", "๑๒๓", "5000003000000"},
       BAHT_STYLE_SPREADSHEET,
       {{0}},
       0},
  };
  for (int w = 0; w < 2; ++w) {
    for (int i = 0; i < AMOUNTS; ++i)
      answer(works[w].amounts[i], works[w].style, &works[w].expected[i]);
  }
  pthread_t threads[2];
  for (int w = 0; w < 2; ++w) pthread_create(&threads[w], NULL, read_in_turn, &works[w]);
  for (int w = 0; w < 2; ++w) pthread_join(threads[w], NULL);
  if (works[0].failed || works[1].failed) return 1;
  printf("passed\n");
  return 0;
}
