// SPDX-License-Identifier: MIT
// The WebAssembly module of the reading engine: loaded, instantiated, and reached
// through the calls of js/engine/web_interface.h, whose structs are read here by
// their offsets. Everything after loading is synchronous.

const moduleFile = new URL('./baht-reader.wasm', import.meta.url);

const decoder = new TextDecoder();
const utf16 = new TextDecoder('utf-16le');
// Node's Buffer makes a string of UTF-16 at 0.19 ns a unit where TextDecoder takes 0.58
// (Node 20, pieces of 8192 units): readMany read the benchmark's numbers alone in 172
// to 195 ns an amount against 197 to 232. Only Node's own is taken, never a bundler's
// stand-in for it, which makes a string a unit at a time.
const nodeBuffer = globalThis.process?.versions?.node === undefined ? undefined : globalThis.Buffer;

// What an amount of the batch's room is (enum bahtweb_kind).
const kind = { text: 0, number: 1, notANumber: 2, infinite: 3, satang: 4, wideNumber: 5 };
const encoder = new TextEncoder();

// Below 2^46 the doubles lie at most 2^-7 of a baht apart; from there up to 10^15
// baht, the least amount too large to read, 2^-6 to 2^-3.
const satangBelow = 2 ** 46;
const wideBelow = 1e15;

// The satang of `number` when it is below 2^46 in magnitude and its shortest decimal
// has at most two places, and null otherwise. There the decimals that round to a
// double lie within 2^-8 of it, so that no two of at most two places, a satang apart,
// can both. Where s = Math.round(number * 100), a safe integer below 2^53, and s/100
// rounds to `number`, s/100 is then the only decimal of at most two places that gives
// it back; any other has three or more, and so more digits: its first digit stands
// where that of s/100 does, or a place lower where s/100 is a power of ten of a single
// digit (99.999 against 100). JavaScript writes the decimal of the fewest digits: s/100.
// Read so, the module writes its figures itself (see web_interface.cpp), where
// String(number) took 77 ns; of the benchmark's numbers of 10^13 to 2^46, readMany
// read each in 201 to 205 ns so against 246 to 254 through String(number).
function satangOf(number) {
  const satang = Math.round(number * 100);
  return Math.abs(number) < satangBelow && satang / 100 === number ? satang : null;
}

// A finite number's shortest round-trip decimal, as JavaScript writes it, with its
// exponent written out: 1e-7 is 0.0000001, 1.5e21 is 1500000000000000000000.
export function decimal(number) {
  const written = String(number);
  const e = written.indexOf('e');
  if (e < 0) return written;
  const negative = written.startsWith('-');
  const mantissa = written.slice(negative ? 1 : 0, e);
  const point = mantissa.indexOf('.');
  const digits = point < 0 ? mantissa : mantissa.slice(0, point) + mantissa.slice(point + 1);
  // Where the point stands in `digits`, counted from their start.
  const places = (point < 0 ? mantissa.length : point) + Number(written.slice(e + 1));
  const figures =
    places <= 0
      ? `0.${'0'.repeat(-places)}${digits}`
      : places >= digits.length
        ? digits + '0'.repeat(places - digits.length)
        : `${digits.slice(0, places)}.${digits.slice(places)}`;
  return negative ? `-${figures}` : figures;
}

// The module's bytes, compiled: from the package's own file, or what the caller gives.
async function compile(source = moduleFile) {
  if (source instanceof WebAssembly.Module) return source;
  if (ArrayBuffer.isView(source) || source instanceof ArrayBuffer) {
    return WebAssembly.compile(source);
  }
  const url = new URL(source, typeof location === 'undefined' ? undefined : location.href);
  if (url.protocol === 'file:') {
    // Node reads the file; a browser never reaches this import.
    const { readFile } = await import('node:fs/promises');
    return WebAssembly.compile(await readFile(url));
  }
  const response = await fetch(url);
  if (!response.ok) throw new Error(`${url}: ${response.status} ${response.statusText}`);
  // A server that names another media type than application/wasm is no reason to fail.
  return WebAssembly.compile(await response.arrayBuffer());
}

function notAnAmount(value, index) {
  return `an amount is a string, a bigint or a number, not ${typeof value} (at ${index})`;
}

// The module as the package calls it.
export class Engine {
  static async load(source) {
    const module = await compile(source);
    let engine = null;
    const instance = await WebAssembly.instantiate(module, {
      env: {
        // The views of the memory are made again only once it has grown: asking the
        // memory for its buffer on every call cost a single reading 50 ns.
        emscripten_notify_memory_growth() {
          engine?.views();
        },
      },
      // Only an abort calls it: a memory that cannot grow.
      wasi_snapshot_preview1: {
        proc_exit(code) {
          throw new WebAssembly.RuntimeError(`the reading engine stopped (${code})`);
        },
      },
    });
    engine = new Engine(instance.exports);
    return engine;
  }

  constructor(exports) {
    this.calls = exports;
    exports._initialize();
    this.batch = exports.bahtweb_batch_new();
    this.views();
  }

  // Views of the whole memory.
  views() {
    const buffer = this.calls.memory.buffer;
    this.bytes = new Uint8Array(buffer);
    this.units = new Uint16Array(buffer);
    this.words32 = new Uint32Array(buffer);
    this.signed32 = new Int32Array(buffer);
    this.doubles = new Float64Array(buffer);
  }

  // The NUL-terminated UTF-8 text at `pointer`.
  cString(pointer) {
    const end = this.bytes.indexOf(0, pointer);
    return decoder.decode(this.bytes.subarray(pointer, end));
  }

  // Lays `amounts` into the batch's room: a string as it is, a bigint as its decimal
  // figures, a number as its satang (satangOf()), as itself from 2^46 to 10^15, or as
  // its figures (decimal()). Throws a TypeError for anything else.
  fill(amounts) {
    const count = amounts.length;
    const start = this.calls.bahtweb_batch_input(this.batch, count);
    // Every text run together, which TextEncoder writes into the module's memory at
    // once: the strings as they are, or with the texts made for the other amounts.
    let texts = amounts;
    let units = 0;
    for (let k = 0; k < count; ++k) {
      const amount = amounts[k];
      const text = this.lay(amount, k, count, start);
      if (texts === amounts && typeof amount !== 'string') texts = amounts.slice(0, k);
      if (texts !== amounts && text !== '') texts.push(text);
      units += text.length;
    }
    this.layTexts(texts.join(''), units);
  }

  // The same of one amount, or of two. The calls of one amount lay it without an array
  // of their own, whose kind of elements, other than that of the arrays given to
  // readMany, made fill() slower for those: with read() called between, readMany read
  // the benchmark's numbers alone in 172 to 187 ns an amount against 131 to 138.
  fillOne(amount) {
    const start = this.calls.bahtweb_batch_input(this.batch, 1);
    const text = this.lay(amount, 0, 1, start);
    this.layTexts(text, text.length);
  }

  fillTwo(first, second) {
    const start = this.calls.bahtweb_batch_input(this.batch, 2);
    const texts = this.lay(first, 0, 2, start) + this.lay(second, 1, 2, start);
    this.layTexts(texts, texts.length);
  }

  // Lays `amount`, the kth of `count` in the room at `start`, but for its text, which
  // it returns ('' for none).
  lay(amount, k, count, start) {
    const kinds = start + 12 * count;
    let text = amount;
    if (typeof amount === 'string') {
      this.bytes[kinds + k] = kind.text;
    } else if (typeof amount === 'bigint') {
      text = amount.toString();
      this.bytes[kinds + k] = kind.text;
    } else if (typeof amount !== 'number') {
      throw new TypeError(notAnAmount(amount, k));
    } else if (!Number.isFinite(amount)) {
      text = '';
      this.bytes[kinds + k] = Number.isNaN(amount) ? kind.notANumber : kind.infinite;
    } else {
      const cents = satangOf(amount);
      if (cents !== null) {
        text = '';
        this.bytes[kinds + k] = kind.satang;
        this.doubles[(start >> 3) + k] = cents;
      } else if (Math.abs(amount) >= satangBelow && Math.abs(amount) < wideBelow) {
        // The module works out its shortest decimal (shortest_satang.cpp).
        text = '';
        this.bytes[kinds + k] = kind.wideNumber;
        this.doubles[(start >> 3) + k] = amount;
      } else {
        text = decimal(amount);
        this.bytes[kinds + k] = kind.number;
      }
    }
    this.words32[(start >> 2) + 2 * count + k] = text.length;
    return text;
  }

  // Writes `texts`, `units` UTF-16 units, into the module's room for texts.
  layTexts(texts, units) {
    if (units === 0) return;
    // UTF-8 takes at most three bytes a UTF-16 unit.
    const at = this.calls.bahtweb_batch_texts(this.batch, 3 * units);
    encoder.encodeInto(texts, this.bytes.subarray(at, at + 3 * units));
  }

  // Reads what fill() laid into the room. Returns where the answers' text starts in
  // `units` and the index of the first answer (three words each) in words32 and
  // signed32, or null for an unknown style or strictness.
  readBatch(count, style, strictness) {
    const header = this.calls.bahtweb_batch_read(this.batch, count, style, strictness);
    if (header === 0) return null;
    const at = header >> 2;
    return { text: this.words32[at] >> 1, answers: this.words32[at + 2] >> 2 };
  }

  // The answers' text from `start` to `end`, UTF-16 units of `units`.
  text(start, end) {
    if (nodeBuffer !== undefined) {
      return nodeBuffer.from(this.bytes.buffer, 2 * start, 2 * (end - start)).toString('utf16le');
    }
    return utf16.decode(this.bytes.subarray(2 * start, 2 * end));
  }

  // `amount`'s plain figures, the vocabulary's indices of its spoken words, as an
  // array, and how many UTF-16 units of its text were read; or the status of an amount
  // that has none.
  details(amount, style, strictness) {
    this.fillOne(amount);
    const details = this.calls.bahtweb_read_details(this.batch, style, strictness);
    const status = this.signed32[details >> 2];
    if (status !== 0) return status;
    const count = this.words32[(details >> 2) + 1];
    return {
      figures: this.cString(details + 8),
      words: Array.from(this.bytes.subarray(details + 32, details + 32 + count)),
      readLength: this.words32[(details + 160) >> 2],
    };
  }

  readWords(text) {
    this.fillOne(text);
    const answer = this.calls.bahtweb_read_words(this.batch);
    const at = answer >> 2;
    return {
      status: this.signed32[at],
      styles: this.words32[at + 1],
      position: this.words32[at + 2],
      length: this.words32[at + 3],
      figures: this.cString(answer + 16),
      grouped: this.cString(answer + 40),
    };
  }

  check(figures, words, strictness) {
    this.fillTwo(figures, words);
    const answer = this.calls.bahtweb_check(this.batch, strictness);
    const at = answer >> 2;
    return {
      status: this.signed32[at],
      same: this.signed32[at + 1] !== 0,
      figuresStatus: this.signed32[at + 2],
      figuresPosition: this.words32[at + 3],
      wordsStatus: this.signed32[at + 4],
      wordsPosition: this.words32[at + 5],
      wordsLength: this.words32[at + 6],
      figures: this.cString(answer + 28),
      words: this.cString(answer + 52),
    };
  }
}
