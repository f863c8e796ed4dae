// SPDX-License-Identifier: MIT
// Baht Reader: amounts of money read in Thai words, and Thai words read back into
// amounts, by the reading engine compiled to WebAssembly. One await to load; every
// call after that is synchronous. The types and the contract of each call are in
// index.d.ts.

import { Engine } from './engine.js';

// The C interface's statuses (baht/baht.h), by value, under the names that
// `baht-words --json` gives them.
const reasons = [
  null, 'nothing', 'invalid', 'too_large', 'no_digit', 'not_whole', 'not_a_number', 'infinite',
  'figures', 'unknown_word', 'out_of_place', 'unfinished', 'satang_too_large',
  'satang_before_baht', 'after_the_end', 'no_start',
];
// The reasons of figures that tell a place in the text: where the amount stops, and
// the character that cannot start one. Every reason of words but nothing tells one.
const placedInFigures = new Set(['not_whole', 'no_start']);
const strictnesses = ['lenient', 'strict'];
// The UTF-16 units of answers decoded at once (see readMany).
const pieceUnits = 8192;
const english = 0;
const thai = 1;

// An amount that has no reading, or words that say no amount.
export class BahtError extends Error {
  constructor(reason, message, thaiMessage, position = null, length = null, side = null) {
    super(message);
    this.name = 'BahtError';
    this.reason = reason;
    this.thaiMessage = thaiMessage;
    this.position = position;
    this.length = length;
    this.side = side;
  }
}

// The amount that plain figures ("-1234.50") stand for.
function amountOf(figures) {
  const negative = figures.charCodeAt(0) === 45; // '-'
  const point = figures.length - 3;
  return {
    negative,
    baht: figures.slice(negative ? 1 : 0, point),
    satang: (figures.charCodeAt(point + 1) - 48) * 10 + figures.charCodeAt(point + 2) - 48,
  };
}

// One amount's reading. Its figures and spoken words are worked out when first asked
// for, so that a call that reads many amounts only to write their readings does not
// pay for them (in the benchmark, 150 ns an amount, more than the reading itself).
class Reading {
  // How it was read: the reader, the style, the strictness and a copy of the amounts,
  // shared by the readings of one call; and which of those amounts it is. Each kept
  // its amount itself before (a number boxed anew), and readMany took 181 to 232 ns
  // an amount of the benchmark's texts against 142 to 156 (four runs of each).
  #how;
  #index;
  #details = null;

  constructor(text, how, index) {
    this.text = text;
    this.#how = how;
    this.#index = index;
  }

  get figures() {
    return this.#read().figures;
  }

  get amount() {
    return amountOf(this.figures);
  }

  get words() {
    return this.#read().words.map((k) => this.#how.reader.vocabulary[k].word);
  }

  get clips() {
    return this.#read().words.map((k) => this.#how.reader.vocabulary[k].clip);
  }

  get readLength() {
    return this.#read().readLength;
  }

  #read() {
    const { reader, style, strictness, amounts } = this.#how;
    this.#details ??= reader.engine.details(amounts[this.#index], style, strictness);
    return this.#details;
  }

  toJSON() {
    const { text, figures, amount, words, clips, readLength } = this;
    return { text, figures, amount, words, clips, readLength };
  }
}

class BahtReader {
  constructor(engine) {
    this.engine = engine;
    const calls = engine.calls;
    const vocabulary = [];
    for (let k = 0; k < calls.baht_vocabulary_size(); ++k) {
      vocabulary.push(
        Object.freeze({
          word: engine.cString(calls.baht_vocabulary_word(k)),
          clip: engine.cString(calls.baht_vocabulary_clip(k)),
        }),
      );
    }
    this.vocabulary = Object.freeze(vocabulary);
    const styles = [];
    for (let name = calls.baht_style_name(0); name !== 0; name = calls.baht_style_name(styles.length)) {
      styles.push(engine.cString(name));
    }
    this.styles = Object.freeze(styles);
    this.styleIndex = new Map(styles.map((style, k) => [style, k]));
    this.version = engine.cString(calls.baht_version());
    this.messages = reasons.map((reason, status) =>
      [english, thai].map((language) => engine.cString(calls.baht_reason_text(status, language))),
    );
    Object.freeze(this);
  }

  read(amount, options = {}) {
    const answer = this.readOne(amount, this.styleOf(options.style),
                                this.strictnessOf(options.strictness));
    if (answer instanceof BahtError) throw answer;
    return answer;
  }

  // One amount's Reading or BahtError, as readMany answers it, but laid into the
  // module without an array (see Engine.fillOne).
  readOne(amount, style, strictness) {
    const engine = this.engine;
    engine.fillOne(amount);
    const { text, answers } = engine.readBatch(1, style, strictness);
    const status = engine.signed32[answers];
    if (status !== 0) return this.error(status, engine.words32[answers + 2], placedInFigures);
    const reading = engine.text(text, text + engine.words32[answers + 1]);
    return new Reading(reading, { reader: this, style, strictness, amounts: [amount] }, 0);
  }

  readMany(amounts, options = {}) {
    if (!Array.isArray(amounts)) throw new TypeError('readMany takes an array of amounts');
    const style = this.styleOf(options.style);
    const strictness = this.strictnessOf(options.strictness);
    const engine = this.engine;
    const count = amounts.length;
    engine.fill(amounts);
    const { text, answers } = engine.readBatch(count, style, strictness);
    const signed32 = engine.signed32;
    const words32 = engine.words32;
    const read = new Array(count);
    const how = { reader: this, style, strictness, amounts: amounts.slice() };
    // The readings are decoded a piece at a time, each of whole readings: Node 20 makes
    // a string of a few thousand UTF-16 units at 0.7 ns a unit, of a million at 1.7 to
    // 2.5.
    let piece = '';
    let pieceStart = 0;
    let pieceEnd = 0;
    let start = 0;
    const last = answers + 3 * count;
    for (let k = 0, at = answers; k < count; ++k, at += 3) {
      const status = signed32[at];
      if (status !== 0) {
        read[k] = this.error(status, words32[at + 2], placedInFigures);
        continue;
      }
      const end = words32[at + 1];
      if (end > pieceEnd) {
        pieceStart = start;
        pieceEnd = end;
        for (let next = at + 4; next < last && words32[next] - start <= pieceUnits; next += 3) {
          pieceEnd = words32[next];
        }
        piece = engine.text(text + pieceStart, text + pieceEnd);
      }
      read[k] = new Reading(piece.slice(start - pieceStart, end - pieceStart), how, k);
      start = end;
    }
    return read;
  }

  readWords(text) {
    if (typeof text !== 'string') throw new TypeError('readWords takes a string');
    const answer = this.engine.readWords(text);
    if (answer.status !== 0) {
      throw this.error(answer.status, answer.position, null, answer.length);
    }
    return {
      figures: answer.figures,
      grouped: answer.grouped,
      amount: amountOf(answer.figures),
      styles: this.styles.filter((style, k) => (answer.styles & (1 << k)) !== 0),
    };
  }

  check(figures, words, options = {}) {
    const strictness = this.strictnessOf(options.strictness);
    if (typeof words !== 'string') throw new TypeError('check takes the words as a string');
    // A number is read as read() reads it, and its plain figures are checked.
    if (typeof figures === 'number') {
      const answer = this.readOne(figures, this.styleOf('spreadsheet'), this.strictnessOf());
      if (answer instanceof BahtError) {
        answer.side = 'figures';
        throw answer;
      }
      figures = answer.figures;
    } else if (typeof figures === 'bigint') {
      figures = figures.toString();
    } else if (typeof figures !== 'string') {
      throw new TypeError('check takes the figures as a string, a bigint or a number');
    }
    const answer = this.engine.check(figures, words, strictness);
    if (answer.figuresStatus !== 0) {
      throw this.error(answer.figuresStatus, answer.figuresPosition, placedInFigures, null, 'figures');
    }
    if (answer.wordsStatus !== 0) {
      throw this.error(answer.wordsStatus, answer.wordsPosition, null, answer.wordsLength, 'words');
    }
    return { same: answer.same, figures: answer.figures, words: answer.words };
  }

  // A BahtError for `status`; `placed`, when given, is the set of reasons that tell a
  // place (every reason tells one where it is null).
  error(status, position, placed, length = null, side = null) {
    const reason = reasons[status];
    if (reason === undefined) throw new Error(`the reading engine answered status ${status}`);
    const [message, thaiMessage] = this.messages[status];
    const told = reason !== 'nothing' && (placed === null || placed.has(reason));
    return new BahtError(reason, message, thaiMessage, told ? position : null,
                         told ? length : null, side);
  }

  styleOf(style = 'shown') {
    const index = this.styleIndex.get(style);
    if (index === undefined) {
      throw new RangeError(`unknown style ${JSON.stringify(style)} (${this.styles.join(', ')})`);
    }
    return index;
  }

  strictnessOf(strictness = 'strict') {
    const index = strictnesses.indexOf(strictness);
    if (index < 0) {
      throw new RangeError(`unknown strictness ${JSON.stringify(strictness)} (lenient or strict)`);
    }
    return index;
  }
}

// Loads the engine: from the package's own baht-reader.wasm beside this file, or from
// `options.wasm` (a URL, the module's bytes, or a compiled WebAssembly.Module).
export async function load(options = {}) {
  return new BahtReader(await Engine.load(options.wasm));
}
