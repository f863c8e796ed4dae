#pragma once

// The clips of walks that tests of everything that speaks expect, written once.

#include <string>
#include <string_view>
#include <vector>

#include "baht/spoken_words.h"
#include "speech/clips.h"

namespace baht::test {

using Walk = std::vector<std::string>;  // the names of the clips one walk plays

// The clips the walk of `words` plays, in order, as the player walks the list: the
// clip of each entry that is a word of the clip table, every slot to the last, each
// by its citation form's name whichever form of it is played.
inline Walk walk_of(const SpokenWords& words) {
  Walk names;
  for (const std::u16string_view entry : words.wordlist) {
    if (const auto clip = clip_for(entry)) names.emplace_back(clip->name);
  }
  return names;
}

// The clips of the walk of 21.50, in order.
inline const Walk walk_21_50 = {"x20", "x10", "x01", "xbaht", "x5", "x10", "xsatang"};

}  // namespace baht::test
