// SPDX-License-Identifier: MIT
// The reading box: the reading shown whole, its lines broken only between the groups
// a reader keeps together, as the window breaks them (window/line_breaks.cpp). Thai
// is written without spaces, and a browser would break it wherever its dictionary
// finds a word: between เก้า and ร้อย, or before บาท. Each group is a run that does
// not wrap, with a break opportunity between two.

// The clips of the words a group starts with, besides สิบ said alone: every digit word
// but เอ็ด (x01), which ends the group before it (สิบเอ็ด, ร้อยเอ็ด). ศูนย์ is only ever
// a reading's first word.
const groupOpeners = new Set(['x1', 'x2', 'x3', 'x4', 'x5', 'x6', 'x7', 'x8', 'x9', 'x20']);
const ten = 'x10';

// The groups of a reading spoken in `words`, whose clips are `clips`: a group starts
// at every opener, and at สิบ said alone for ten (first, or after a word that is no
// digit: หนึ่งร้อย|สิบบาท), so that a line never ends between a digit word and its place
// word, before เอ็ด, or between a number and its unit.
export function groups(words, clips) {
  const found = [];
  for (let k = 0; k < words.length; ++k) {
    const opens =
      groupOpeners.has(clips[k]) || (clips[k] === ten && (k === 0 || !groupOpeners.has(clips[k - 1])));
    if (found.length === 0 || opens) found.push(words[k]);
    else found[found.length - 1] += words[k];
  }
  return found;
}

// Shows `text` in `box`: broken between `pieces` (which run together give the text),
// or as one piece.
export function show(box, text, pieces = [text]) {
  box.replaceChildren();
  pieces.forEach((piece, k) => {
    if (k > 0) box.append(document.createElement('wbr'));
    const run = document.createElement('span');
    run.className = 'group';
    run.textContent = piece;
    box.append(run);
  });
}
