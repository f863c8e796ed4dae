// SPDX-License-Identifier: MIT
// Baht Reader: amounts of money read in Thai words, and Thai words read back into
// amounts, by the reading engine compiled to WebAssembly.

/** The ways a reading can be written. */
export type Style =
  /** As the window shows it: หนึ่งร้อยเอ็ดบาท; no reading for a negative amount. */
  | 'shown'
  /** With ถ้วน after a whole number of baht, as cheques and invoices write it. */
  | 'document'
  /** As spreadsheets' BAHTTEXT writes it: หนึ่งร้อยหนึ่งบาทถ้วน, ลบ before a negative amount. */
  | 'spreadsheet'
  /** In English: One Hundred One Baht Only, Minus before a negative amount. */
  | 'english';

/**
 * How much of a text must be an amount: `strict` (the default) reads a text only when
 * all of it is one ("12abc" has no reading); `lenient` reads the number it starts with,
 * as the window's amount box does ("12abc" is twelve baht).
 */
export type Strictness = 'strict' | 'lenient';

export interface ReadOptions {
  style?: Style;
  /** For texts only: a number or a bigint is always all of it an amount. */
  strictness?: Strictness;
}

/** An amount exactly. */
export interface Amount {
  /** Written with a minus sign or ลบ; zero keeps its sign (ลบศูนย์บาทถ้วน). */
  negative: boolean;
  /** The baht in decimal digits without leading zeros, "0" for none: up to 15 digits. */
  baht: string;
  /** 0 to 99. */
  satang: number;
}

/** What an amount reads as. */
export interface Reading {
  /** The reading in the style asked for. */
  readonly text: string;
  /** The amount read, in plain figures: "1234.50", "-5.00" (never a float). */
  readonly figures: string;
  readonly amount: Amount;
  /**
   * The Thai words the reading is spoken in, in order: the Thai reading's in every
   * style, English included; none for a negative amount, which is not spoken.
   */
  readonly words: string[];
  /** The recorded clip that speaks each of `words`: "x20" for ยี่, a file x20.wav. */
  readonly clips: string[];
  /**
   * How much of the text was read, in UTF-16 units: all of it, but where a lenient
   * reading stopped short (3 of "100O", 2 of "12abc"); for a number or a bigint, the
   * length of its figures.
   */
  readonly readLength: number;
  toJSON(): {
    text: string;
    figures: string;
    amount: Amount;
    words: string[];
    clips: string[];
    readLength: number;
  };
}

/** An amount written in Thai words, read back. */
export interface WordsReading {
  /** Plain figures: "-1234.50". */
  figures: string;
  /** Grouped figures, as the window shows them: "-1,234.50". */
  grouped: string;
  amount: Amount;
  /** The styles that write exactly this text for this amount: none for a form only people write. */
  styles: Style[];
}

/** Figures checked against words. */
export interface Check {
  /** Whether both say the same amount (zero whatever its sign). */
  same: boolean;
  /** Each side's amount, in plain figures. */
  figures: string;
  words: string;
}

/** Why an amount has no reading, or words say no amount. */
export type Reason =
  /** Nothing to read: the empty text, or blanks alone. */
  | 'nothing'
  /** Negative (in a style that reads no negative amount), or a fraction of a baht in the baht part. */
  | 'invalid'
  /** 10^15 baht or more. */
  | 'too_large'
  /** Figures without a digit: "-", ".", "&H". */
  | 'no_digit'
  /** Read strictly, more than an amount: "12abc", "1,5", "1.2.3". */
  | 'not_whole'
  /** What the text starts with cannot start an amount: "abc", "$5", "(5.00)". */
  | 'no_start'
  /** A number that is NaN. */
  | 'not_a_number'
  /** A number that is infinite. */
  | 'infinite'
  /** Words with a digit in them: figures, not words. */
  | 'figures'
  /** Text that is none of the words of an amount. */
  | 'unknown_word'
  /** A word that cannot follow the ones before it: สิบร้อย, สองสิบ. */
  | 'out_of_place'
  /** The text ends where the amount needs more: ลบ, ห้าบาทห้าสิบ. */
  | 'unfinished'
  /** 100 satang or more. */
  | 'satang_too_large'
  /** Satang words before the baht. */
  | 'satang_before_baht'
  /** Text after the amount's last unit: หนึ่งบาทถ้วนสอง. */
  | 'after_the_end';

/** An amount that has no reading, or words that say no amount. */
export class BahtError extends Error {
  readonly name: 'BahtError';
  readonly reason: Reason;
  /** `message` is the reason in English; this, in Thai. */
  readonly thaiMessage: string;
  /**
   * Where in the text, in UTF-16 units (a string's index): for not_whole, where the
   * amount stops (2 for "12abc"); for no_start, the character that cannot start one;
   * for words, where the first word that does not fit starts. null for a reason that
   * has no place.
   */
  readonly position: number | null;
  /** For words, the length of the word that does not fit, in UTF-16 units; else null. */
  readonly length: number | null;
  /** For check(), the side that says no amount. */
  readonly side: 'figures' | 'words' | null;
}

/**
 * What an amount may be: a text, as typed or stored; a bigint, a whole number of baht;
 * or a number, read as its shortest round-trip decimal written without an exponent
 * (as String(number) writes it, 1e-7 as 0.0000001), its satang rounded half away from
 * zero (1.005 is one baht and one satang), as a spreadsheet shows a cell.
 */
export type AmountInput = string | bigint | number;

export interface BahtReader {
  /** Reads one amount. Throws a BahtError for one that has no reading. */
  read(amount: AmountInput, options?: ReadOptions): Reading;
  /**
   * Reads many amounts at once, in one call into the engine: each answer is the
   * reading, or the BahtError of an amount that has none, in the order of `amounts`.
   */
  readMany(amounts: readonly AmountInput[], options?: ReadOptions): (Reading | BahtError)[];
  /** Reads an amount written in Thai words. Throws a BahtError for words that say none. */
  readWords(text: string): WordsReading;
  /**
   * Whether `figures` (read in the spreadsheet style, so that a negative amount reads,
   * in `strictness`) and `words` say the same amount. Throws a BahtError, with its side,
   * where either says none.
   */
  check(figures: AmountInput, words: string, options?: { strictness?: Strictness }): Check;
  /** The styles, in the order of the engine's table. */
  readonly styles: readonly Style[];
  /** Every word of the readings with its clip's name. */
  readonly vocabulary: readonly { readonly word: string; readonly clip: string }[];
  /** The engine's version: "2.0.0". */
  readonly version: string;
}

export interface LoadOptions {
  /**
   * Where the module is: by default baht-reader.wasm beside this package's index.js.
   * A URL (or its text), the module's bytes, or a compiled WebAssembly.Module.
   */
  wasm?: URL | string | BufferSource | WebAssembly.Module;
}

/** Loads the engine. Every call of the reader it gives is synchronous. */
export function load(options?: LoadOptions): Promise<BahtReader>;
