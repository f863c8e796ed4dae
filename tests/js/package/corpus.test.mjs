// The package reads exactly as baht-words reads, on the corpus the fuzzer starts from,
// every text of it typed key by key (each start of it, by code point), and amounts of
// every shape: in every style and strictness, with the words and clips it speaks, the
// reason there is none and where; and the words read back as baht-words --words reads
// them. BAHT_WORDS names the program, BAHT_CORPUS the corpus's folder.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, it } from 'node:test';

import { BahtError, load } from 'baht-reader';

const baht = await load();
const program = process.env.BAHT_WORDS;
const corpus = process.env.BAHT_CORPUS;

// Each text of the corpus as JavaScript holds it (an ill-formed sequence as U+FFFD),
// each start of it, and amounts made from a fixed seed, of every length of baht and
// satang, grouped, with Thai digits, blanks, signs and marks.
function texts() {
  const found = new Set();
  for (const name of readdirSync(corpus)) {
    const text = new TextDecoder().decode(readFileSync(join(corpus, name)));
    const points = [...text];
    for (let end = 0; end <= points.length; ++end) found.add(points.slice(0, end).join(''));
  }
  let seed = 2718281;
  const next = (n) => (seed = (seed * 48271) % 2147483647) % n;
  const thai = (digits) => digits.replace(/[0-9]/g, (d) => String.fromCharCode(0x0e50 + Number(d)));
  for (let k = 0; k < 4000; ++k) {
    let digits = String(1 + next(9));
    const length = 1 + next(16);
    while (digits.length < length) digits += next(10);
    if (next(4) === 0) digits = digits.replace(/\B(?=(\d{3})+$)/g, next(2) ? ',' : ' ');
    const satang = ['', '.5', '.05', '.50', '.995', '.004', `.${next(1000)}`][next(7)];
    const sign = ['', '', '-', '+', '฿', 'THB ', ' '][next(7)];
    const after = ['', '', ' บาท', '฿', 'x', '.', ' '][next(7)];
    const text = sign + digits + satang + after;
    found.add(next(5) === 0 ? thai(text) : text);
  }
  // Lines are what baht-words reads: a text with a line break in it cannot be one.
  return [...found].filter((text) => !/[\n\r]/.test(text));
}

const all = texts();

// baht-words --json on `lines`, one answer a line; `options` are its own.
function programAnswers(lines, options) {
  const output = execFileSync(program, ['--json', ...options], {
    input: lines.map((line) => `${line}\n`).join(''),
    maxBuffer: 1 << 30,
    // An amount without a reading is a diagnostic and exit status 1.
    stdio: ['pipe', 'pipe', 'ignore'],
  }).toString();
  return output.trimEnd().split('\n').map((line) => JSON.parse(line));
}

function tolerant(lines, options) {
  try {
    return programAnswers(lines, options);
  } catch (error) {
    if (error.status !== 1) throw error;
    return error.stdout.toString().trimEnd().split('\n').map((line) => JSON.parse(line));
  }
}

// The strictness as baht-words is told it: its default may change, so it is always
// named; a baht-words that knows no --lenient reads leniently without it.
function strictnessOption(strictness) {
  if (strictness === 'strict') return ['--strict'];
  try {
    execFileSync(program, ['--lenient', '1'], { stdio: 'ignore' });
    return ['--lenient'];
  } catch {
    return [];
  }
}

// A position in UTF-16 units as baht-words counts it, in code points.
const codePoints = (text, units) => [...text.slice(0, units)].length;

describe('the readings of the corpus', () => {
  for (const style of baht.styles) {
    for (const strictness of ['strict', 'lenient']) {
      it(`are baht-words' own, in the ${style} style, read ${strictness}ly`, () => {
        const expected = tolerant(all, [`--style=${style}`, ...strictnessOption(strictness)]);
        assert.equal(expected.length, all.length);
        const read = baht.readMany(all, { style, strictness });
        all.forEach((text, k) => {
          const want = expected[k];
          const got = read[k];
          const where = JSON.stringify(text);
          if (got instanceof BahtError) {
            assert.equal(got.reason === 'nothing' ? null : got.reason, want.error, where);
            assert.equal(want.reading, '', where);
            if (got.reason === 'not_whole') assert.equal(codePoints(text, got.position), want.position, where);
            return;
          }
          assert.equal(want.error, null, where);
          assert.equal(got.text, want.reading, where);
          assert.deepEqual(got.words, want.words.filter((word) => word !== ''), where);
          assert.deepEqual(got.clips, want.clips, where);
        });
      });
    }
  }
});

describe('the corpus read as words', () => {
  it('reads as baht-words --words reads it', () => {
    const lines = [...all];
    for (const style of ['shown', 'document', 'spreadsheet']) {
      for (const reading of baht.readMany(all, { style, strictness: 'lenient' })) {
        if (!(reading instanceof BahtError)) lines.push(reading.text, `(${reading.text})`, reading.text.slice(0, -2));
      }
    }
    const expected = tolerant(lines, ['--words']);
    lines.forEach((text, k) => {
      const want = expected[k];
      const where = JSON.stringify(text);
      let got;
      try {
        got = baht.readWords(text);
      } catch (error) {
        assert.ok(error instanceof BahtError, where);
        assert.equal(error.reason === 'nothing' ? null : error.reason, want.error, where);
        if (error.position !== null) assert.equal(codePoints(text, error.position), want.position, where);
        return;
      }
      assert.equal(want.error, null, where);
      assert.deepEqual(
        [got.figures, got.amount.baht, got.amount.satang, got.amount.negative, got.styles],
        [want.figures, want.baht, want.satang, want.negative, want.styles],
        where,
      );
    });
  });
});
