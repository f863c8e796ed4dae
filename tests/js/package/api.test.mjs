// The package's interface, as a program that installed it meets it: every function,
// every kind of input, and what it answers to bad input.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { describe, it } from 'node:test';

import { BahtError, load } from 'baht-reader';

const baht = await load();

// The BahtError that `call` throws.
function thrown(call) {
  try {
    call();
  } catch (error) {
    assert.ok(error instanceof BahtError, `not a BahtError: ${error}`);
    return error;
  }
  assert.fail('nothing was thrown');
}

// Every number of `numbers` read in every style, many at once and alone, as the text
// String writes of it reads.
function assertReadAsDecimals(numbers) {
  for (const style of baht.styles) {
    const texts = baht.readMany(numbers.map(String), { style, strictness: 'lenient' });
    const many = baht.readMany(numbers, { style });
    numbers.forEach((number, k) => {
      const alone = (() => {
        try {
          return baht.read(number, { style });
        } catch (error) {
          return error;
        }
      })();
      for (const read of [many[k], alone]) {
        const want = texts[k];
        assert.equal(read instanceof BahtError, want instanceof BahtError, String(number));
        if (want instanceof BahtError) {
          assert.deepEqual([read.reason, read.position], [want.reason, want.position], String(number));
        } else {
          assert.equal(read.text, want.text, `${number} ${style}`);
          assert.equal(read.figures, want.figures, `${number} ${style}`);
        }
      }
    });
  }
}

describe('load', () => {
  const moduleFile = createRequire(import.meta.url).resolve('baht-reader/baht-reader.wasm');

  it('gives a reader that is the same from the package file, its bytes, a URL or a module', async () => {
    const bytes = await readFile(moduleFile);
    const sources = [bytes, new URL(`file://${moduleFile}`), await WebAssembly.compile(bytes)];
    for (const wasm of sources) {
      const reader = await load({ wasm });
      assert.equal(reader.read('21.50').text, baht.read('21.50').text);
    }
  });

  it('tells the version, the styles and the vocabulary', () => {
    assert.equal(baht.version, process.env.BAHT_VERSION);
    assert.deepEqual(baht.styles, ['shown', 'document', 'spreadsheet', 'english']);
    assert.equal(baht.vocabulary.length, 20);
    assert.deepEqual(baht.vocabulary.find((entry) => entry.clip === 'x20'), { word: 'ยี่', clip: 'x20' });
  });

  it('answers synchronously', () => {
    assert.equal(typeof baht.read('1').text, 'string');
    assert.ok(Array.isArray(baht.readMany(['1'])));
  });
});

describe('read', () => {
  it('reads a text, with its figures, amount, spoken words and clips', () => {
    const reading = baht.read('21.50');
    assert.equal(reading.text, 'ยี่สิบเอ็ดบาทห้าสิบสตางค์');
    assert.equal(reading.figures, '21.50');
    assert.deepEqual(reading.amount, { negative: false, baht: '21', satang: 50 });
    assert.deepEqual(reading.words, ['ยี่', 'สิบ', 'เอ็ด', 'บาท', 'ห้า', 'สิบ', 'สตางค์']);
    assert.deepEqual(reading.clips, ['x20', 'x10', 'x01', 'xbaht', 'x5', 'x10', 'xsatang']);
    assert.deepEqual(JSON.parse(JSON.stringify(reading)), {
      text: reading.text, figures: '21.50', amount: reading.amount, words: reading.words, clips: reading.clips,
      readLength: 5,
    });
  });

  it('writes each style; a negative amount has words in none', () => {
    const cases = [
      ['101', 'shown', 'หนึ่งร้อยเอ็ดบาท'],
      ['101', 'document', 'หนึ่งร้อยเอ็ดบาทถ้วน'],
      ['101', 'spreadsheet', 'หนึ่งร้อยหนึ่งบาทถ้วน'],
      ['101', 'english', 'One Hundred One Baht Only'],
      ['-5', 'spreadsheet', 'ลบห้าบาทถ้วน'],
      ['-5', 'english', 'Minus Five Baht Only'],
    ];
    for (const [amount, style, text] of cases) {
      const reading = baht.read(amount, { style });
      assert.equal(reading.text, text, `${amount} ${style}`);
      if (amount === '-5') {
        assert.equal(reading.figures, '-5.00');
        assert.deepEqual(reading.words, []);
      } else {
        assert.deepEqual(reading.clips, ['x1', 'x100', 'x01', 'xbaht'], `${amount} ${style}`);
      }
    }
  });

  it('reads a number as its shortest round-trip decimal, without an exponent', () => {
    const cases = [
      [1e-5, '0.00'], // 0.00001, where 1e-05 would have no reading
      [1e-7, '0.00'],
      [0.1 + 0.2, '0.30'], // 0.30000000000000004
      [1.005, '1.01'], // 1.005 as written, though its double is 1.00499999999999989…
      [2.675, '2.68'],
      [0.125, '0.13'],
      [123456789012345.67, '123456789012345.67'],
      [1.5e14, '150000000000000.00'],
      [-0, '0.00'],
      [5e-324, '0.00'],
    ];
    for (const [number, figures] of cases) {
      assert.equal(baht.read(number).figures, figures, String(number));
    }
    assert.equal(baht.read(-0.004, { style: 'spreadsheet' }).text, 'ลบศูนย์บาทถ้วน');
    assert.equal(baht.read(-1.005, { style: 'spreadsheet' }).figures, '-1.01');
  });

  it('reads a number as the text of its decimal reads, in every style, many at once or alone', () => {
    // Numbers of a few satang, of every length of baht, signed, and others of more
    // digits, from a fixed seed: each without an exponent, so that String writes its
    // decimal.
    let seed = 1414213;
    const next = (n) => (seed = (seed * 48271) % 2147483647) % n;
    const numbers = [0, -0, 0.01, -0.01, 1e13 - 0.01, -(1e13 - 0.01), 99999999999999.99, 0.5, 2.5];
    for (let k = 0; k < 3000; ++k) {
      let satang = 1 + next(9);
      for (let length = 1 + next(16); satang < 10 ** length && length > 1; --length) {
        satang = satang * 10 + next(10);
      }
      const number = (next(4) === 0 ? -satang : satang) / [100, 10, 1, 1000, 7][next(5)];
      if (Math.abs(number) >= 1e-6 && Math.abs(number) < 1e21) numbers.push(number);
    }
    assertReadAsDecimals(numbers);
  });

  it('reads a number near and above 2^46 as the text of its decimal reads', () => {
    // From 2^46 the doubles lie 2^-6 to 2^-3 apart: every fraction of a few whole numbers
    // of baht in each power of two up to 10^15, and those just below 2^46, where they
    // lie 2^-7 apart; either sign.
    const numbers = [];
    for (let power = 46; power <= 49; ++power) {
      const spacing = 2 ** (power - 52);
      for (const whole of [2 ** power, 2 ** power + 123456789, 2 ** (power + 1) - 1]) {
        for (let fraction = 0; fraction < 1; fraction += spacing) numbers.push(whole + fraction);
      }
    }
    for (let below = 1; below <= 256; ++below) numbers.push(2 ** 46 - below * 2 ** -7);
    numbers.push(1e15 - 0.125, 1e15, 2 ** 53 / 100, 2 ** 46 / 100, 1e13, 1e14 + 0.0625);
    assertReadAsDecimals([...numbers, ...numbers.map((number) => -number)]);
    // The decimal nearest among those of as few digits, and of an even last digit of two
    // as near: 0.25 of a baht is written 0.2 where the doubles lie 2^-3 apart.
    const cases = [
      [2 ** 49 + 0.25, '562949953421312.20'],
      [2 ** 49 + 0.75, '562949953421312.80'],
      [2 ** 46 + 0.125, '70368744177664.12'],
      [2 ** 47 + 0.375, '140737488355328.38'],
      [-(2 ** 48 + 0.0625), '-281474976710656.06'],
      [999999999999999.9, '999999999999999.90'],
      [2 ** 46 - 2 ** -7, '70368744177663.99'],
    ];
    for (const [number, figures] of cases) {
      assert.equal(baht.read(number, { style: 'spreadsheet' }).figures, figures, String(number));
      assert.equal(baht.readMany([number], { style: 'spreadsheet' })[0].figures, figures, String(number));
    }
  });

  it('reads a bigint as whole baht', () => {
    assert.equal(baht.read(10n ** 14n).text, 'หนึ่งร้อยล้านล้านบาท');
    assert.equal(baht.read(-5n, { style: 'spreadsheet' }).text, 'ลบห้าบาทถ้วน');
    assert.equal(thrown(() => baht.read(10n ** 15n)).reason, 'too_large');
    assert.equal(thrown(() => baht.read(10n ** 400n)).reason, 'too_large');
  });

  it('reads strictly unless told to read leniently', () => {
    const error = thrown(() => baht.read('12abc'));
    assert.equal(error.reason, 'not_whole');
    assert.equal(error.position, 2);
    assert.equal(baht.read('12abc', { strictness: 'lenient' }).text, 'สิบสองบาท');
    assert.equal(baht.read(' ฿1,250.50 ', { strictness: 'strict' }).figures, '1250.50');
  });

  it('says how much of a text a lenient reading read, in UTF-16 units', () => {
    const cases = [
      ['12abc', 'lenient', 2],
      ['100O', 'lenient', 3],
      ['1.2.3', 'lenient', 3],
      ['๒๑😀', 'lenient', 2],
      [' ฿1,250.50 ', 'lenient', 11],
      [' ฿1,250.50 ', 'strict', 11],
    ];
    for (const [text, strictness, length] of cases) {
      assert.equal(baht.read(text, { strictness }).readLength, length, `${text} ${strictness}`);
    }
    assert.equal(baht.read(1.5e14).readLength, '150000000000000'.length);
  });

  it('says why an amount has no reading, in English and Thai, and where in UTF-16 units', () => {
    const cases = [
      ['', 'nothing', null],
      [' \u200b ', 'nothing', null],
      ['-5', 'invalid', null],
      ['1000000000000000', 'too_large', null],
      [1e21, 'too_large', null],
      [999999999999999.99, 'too_large', null], // a double that is 10^15
      [NaN, 'not_a_number', null],
      [-Infinity, 'infinite', null],
      ['-', 'no_digit', null],
      ['abc', 'no_start', 0],
      ['฿ $5', 'no_start', 2],
      ['\u{1F600}12', 'no_start', 0],
      ['\uD800', 'no_start', 0], // a lone surrogate
      ['1\u{1F600}x', 'not_whole', 1],
      ['1\uDC00', 'not_whole', 1],
      ['1.2.3', 'not_whole', 3],
    ];
    for (const [amount, reason, position] of cases) {
      const error = thrown(() => baht.read(amount));
      assert.equal(error.reason, reason, String(amount));
      assert.equal(error.position, position, String(amount));
      assert.equal(error.name, 'BahtError');
      assert.ok(error instanceof Error);
      assert.match(error.message, /^[\x20-\x7e]+$/, `${amount}: an English message`);
      assert.match(error.thaiMessage, /[\u0e00-\u0e7f]/, `${amount}: a Thai message`);
    }
    assert.equal(thrown(() => baht.read('-5')).message, 'not a valid amount: negative, or not a whole number of baht');
  });

  it('turns away what is not an amount or an option', () => {
    for (const amount of [undefined, null, {}, [], true, Symbol('5')]) {
      assert.throws(() => baht.read(amount), TypeError, String(amount?.toString?.() ?? amount));
    }
    assert.throws(() => baht.read('1', { style: 'bogus' }), RangeError);
    assert.throws(() => baht.read('1', { strictness: 'loose' }), RangeError);
  });
});

describe('readMany', () => {
  it('answers each amount in order, the errors in place', () => {
    const answers = baht.readMany(['21.50', 101, 5n, 'abc', '', NaN, '1,250'], { style: 'document' });
    assert.deepEqual(
      answers.map((answer) => (answer instanceof BahtError ? answer.reason : answer.text)),
      ['ยี่สิบเอ็ดบาทห้าสิบสตางค์', 'หนึ่งร้อยเอ็ดบาทถ้วน', 'ห้าบาทถ้วน', 'no_start', 'nothing', 'not_a_number',
       'หนึ่งพันสองร้อยห้าสิบบาทถ้วน'],
    );
    assert.deepEqual(answers[1].clips, ['x1', 'x100', 'x01', 'xbaht']);
    assert.deepEqual(baht.readMany([]), []);
  });

  it('keeps the amounts it read, whatever becomes of the array after', () => {
    const amounts = [21.5, '101'];
    const [number, text] = baht.readMany(amounts);
    amounts[0] = 7;
    amounts[1] = '8';
    assert.deepEqual([number.figures, text.figures], ['21.50', '101.00']);
  });

  it('reads as read() does, in every style and strictness, however many amounts', () => {
    const amounts = [];
    for (let k = 0; k < 3000; ++k) {
      const digits = String((k * 7919) % 10 ** ((k % 15) + 1));
      amounts.push(k % 3 === 0 ? `${digits}.${String(k % 100).padStart(2, "0")}` : k % 3 === 1 ? Number(digits) / 100 : `-${digits}x`);
    }
    for (const style of baht.styles) {
      for (const strictness of ['strict', 'lenient']) {
        const many = baht.readMany(amounts, { style, strictness });
        amounts.forEach((amount, k) => {
          let one;
          try {
            one = baht.read(amount, { style, strictness }).text;
          } catch (error) {
            one = error.reason;
          }
          const answer = many[k] instanceof BahtError ? many[k].reason : many[k].text;
          assert.equal(answer, one, `${amount} ${style} ${strictness}`);
        });
      }
    }
  });

  it('reads a batch far larger than the module\'s first memory, and a very long text', () => {
    const amounts = Array.from({ length: 200000 }, (_, k) => `${k}.${String(k % 100).padStart(2, '0')}`);
    const many = baht.readMany(amounts, { style: 'english' });
    assert.equal(many.length, amounts.length);
    for (const k of [0, 1, 99999, 199999]) assert.equal(many[k].text, baht.read(amounts[k], { style: 'english' }).text);
    assert.equal(many[199999].text, 'One Hundred Ninety-Nine Thousand Nine Hundred Ninety-Nine Baht and Ninety-Nine Satang');
    assert.equal(baht.read(`${' '.repeat(1000000)}5`).text, 'ห้าบาท');
  });

  it('turns away what is not an array of amounts', () => {
    assert.throws(() => baht.readMany('21.50'), TypeError);
    assert.throws(() => baht.readMany(['1', {}]), TypeError);
  });
});

describe('readWords', () => {
  it('reads words back into figures, plain and grouped, with the styles that write them', () => {
    const cases = [
      ['หนึ่งร้อยเอ็ดบาทถ้วน', '101.00', '101.00', ['document']],
      ['หนึ่งร้อยหนึ่งบาทถ้วน', '101.00', '101.00', ['spreadsheet']],
      ['ล้านห้าแสนบาท', '1500000.00', '1,500,000.00', []],
      ['ลบ ห้าสิบ สตางค์', '-0.50', '-0.50', []],
      ['ลบศูนย์บาทถ้วน', '-0.00', '-0.00', ['spreadsheet']],
    ];
    for (const [text, figures, grouped, styles] of cases) {
      const read = baht.readWords(text);
      assert.equal(read.figures, figures, text);
      assert.equal(read.grouped, grouped, text);
      assert.deepEqual(read.styles, styles, text);
    }
    assert.deepEqual(baht.readWords('ลบห้าสิบสตางค์').amount, { negative: true, baht: '0', satang: 50 });
  });

  it('says where the first word that does not fit stands, and its length, in UTF-16 units', () => {
    const cases = [
      ['สองสิบ', 'out_of_place', 3, 3],
      ['หนึ่งบาท\u{1F600}', 'after_the_end', 8, 2],
      ['\u{1F600}', 'unknown_word', 0, 2],
      ['One Baht', 'unknown_word', 0, 3],
      ['ห้าบาท5', 'figures', 6, 1],
      ['ลบ', 'unfinished', 2, 0],
      ['หนึ่งร้อยสตางค์', 'satang_too_large', 0, 15],
      ['', 'nothing', null, null],
    ];
    for (const [text, reason, position, length] of cases) {
      const error = thrown(() => baht.readWords(text));
      assert.deepEqual([error.reason, error.position, error.length], [reason, position, length], text);
    }
    assert.throws(() => baht.readWords(101), TypeError);
  });
});

describe('check', () => {
  it('tells whether figures and words say the same amount', () => {
    assert.deepEqual(baht.check('101', 'หนึ่งร้อยเอ็ดบาทถ้วน'), { same: true, figures: '101.00', words: '101.00' });
    assert.deepEqual(baht.check(21.5, 'ยี่สิบเอ็ดบาท'), { same: false, figures: '21.50', words: '21.00' });
    assert.deepEqual(baht.check(-5n, 'ลบห้าบาท'), { same: true, figures: '-5.00', words: '-5.00' });
    assert.equal(baht.check('-0', 'ศูนย์บาท').same, true);
    assert.equal(baht.check('12abc', 'สิบสองบาท', { strictness: 'lenient' }).same, true);
  });

  it('says which side has no amount, and why', () => {
    const cases = [
      [() => baht.check('12abc', 'สิบสองบาท'), 'figures', 'not_whole', 2],
      [() => baht.check(NaN, 'สิบสองบาท'), 'figures', 'not_a_number', null],
      [() => baht.check('12', 'สองสิบ'), 'words', 'out_of_place', 3],
    ];
    for (const [call, side, reason, position] of cases) {
      const error = thrown(call);
      assert.deepEqual([error.side, error.reason, error.position], [side, reason, position]);
    }
    assert.throws(() => baht.check({}, 'ห้าบาท'), TypeError);
    assert.throws(() => baht.check('5', 5), TypeError);
  });
});
