#pragma once

// The twenty words as the recorder lists them, each with a romanisation and its tone,
// so that a user who reads little Thai knows what to say. The romanisations and the
// tones are those the shipped clips are made with (clips/make-clips.sh).

#include <algorithm>
#include <array>
#include <string_view>

#include "baht/vocabulary.h"

struct VoiceWord {
  std::u16string_view word;
  std::string_view romanisation;  // UTF-8
  std::string_view tone;          // of each syllable
};

// In the order a reading speaks them: the digits, which come first in every place;
// the place words from the highest down, with ยี่ and เอ็ด around สิบ as in ยี่สิบเอ็ด;
// then ศูนย์ and the units, as in ศูนย์บาท and ห้าสิบสตางค์. One word to a line.
// clang-format off
inline constexpr std::array<VoiceWord, 20> voice_words{{
    {baht::words::nueng, "nʉ̀ng", "low"},
    {baht::words::song, "sɔ̌ɔng", "rising"},
    {baht::words::sam, "sǎam", "rising"},
    {baht::words::si, "sìi", "low"},
    {baht::words::ha, "hâa", "falling"},
    {baht::words::hok, "hòk", "low"},
    {baht::words::chet, "jèt", "low"},
    {baht::words::paet, "pɛ̀ɛt", "low"},
    {baht::words::kao, "kâaw", "falling"},
    {baht::words::lan, "láan", "high"},
    {baht::words::saen, "sɛ̌ɛn", "rising"},
    {baht::words::muen, "mʉ̀ʉn", "low"},
    {baht::words::phan, "phan", "mid"},
    {baht::words::roi, "rɔ́ɔy", "high"},
    {baht::words::yi, "yîi", "falling"},
    {baht::words::sip, "sìp", "low"},
    {baht::words::et, "èt", "low"},
    {baht::words::sun, "sǔun", "rising"},
    {baht::words::baht, "bàat", "low"},
    {baht::words::satang, "sà-taang", "low, mid"},
}};
// clang-format on

// Every word of the vocabulary, each once.
static_assert(std::ranges::all_of(baht::words::all, [](std::u16string_view word) {
  return std::ranges::count(voice_words, word, &VoiceWord::word) == 1;
}));
