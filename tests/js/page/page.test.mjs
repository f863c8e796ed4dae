// The web page as a person uses it, in Debian's Chromium: amounts typed key by key and
// the reading shown, wrapped between groups at 320 px and at 200 % zoom; words typed
// in; Sound, its clips requested and scheduled in order without a gap; the copy
// buttons through the clipboard; the keyboard alone; the Thai interface; the live
// region screen readers hear; and the page offline once loaded.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { pathToFileURL } from 'node:url';

import { launch, recordSound, servePage } from './browser.mjs';

// The page's own engine, read here in node, for what each text should show.
const { load } = await import(pathToFileURL(join(process.env.BAHT_PAGE, 'baht-reader', 'index.js')));
const engine = await load();

let server;
let browser;
before(async () => {
  server = await servePage();
  browser = await launch('en-US');
});
after(async () => {
  await browser?.close();
  await server?.stop();
});

// A fresh page, its engine loaded and its first reading shown.
async function open(options = {}) {
  const context = await browser.newContext({ viewport: { width: 800, height: 600 }, ...options });
  const page = await context.newPage();
  await page.addInitScript(recordSound);
  await page.goto(server.url);
  await page.waitForFunction(() => performance.getEntriesByName('baht-reader-first-reading').length > 0);
  return page;
}

const shown = (page) => page.locator('#reading').textContent();
const pieces = (page) => page.locator('#reading .group').allTextContents();

// Types `text` into the amount box key by key, after clearing it; `each` is called
// after every key with what the box holds.
async function typeKeys(page, text, each = async () => {}) {
  await page.locator('#amount').fill('');
  let typed = '';
  for (const key of [...text]) {
    await page.keyboard.type(key);
    typed += key;
    await each(typed);
  }
}

// What the reading box should show for `typed`, as the window shows it.
function expected(typed) {
  try {
    return engine.read(typed, { strictness: 'lenient' }).text;
  } catch (figures) {
    if (figures.reason === 'nothing') return '';
    if (figures.reason === 'no_digit' || figures.reason === 'no_start') {
      try {
        return engine.readWords(typed).grouped;
      } catch (words) {
        if (words.reason !== 'figures') return words.reason === 'too_large' ? 'จำนวนเงินมากเกินไป' : 'จำนวนเงินไม่ถูกต้อง';
      }
    }
    return figures.reason === 'too_large' ? 'จำนวนเงินมากเกินไป' : 'จำนวนเงินไม่ถูกต้อง';
  }
}

describe('the amount box', () => {
  it('opens with 0 read, and the focus on Sound', async () => {
    const page = await open();
    assert.equal(await page.locator('#amount').inputValue(), '0');
    assert.equal(await shown(page), 'ศูนย์บาท');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'sound');
    await page.context().close();
  });

  it('is read on every key', async () => {
    const page = await open();
    // The box stands before the button, as the page reads from top to bottom.
    await page.keyboard.press('Shift+Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'amount');
    for (const amount of ['1234567.89', '-5', '12abc', 'THB 1,250.5', '๒๑.๕๐', '1e15', '999999999999999.995']) {
      await typeKeys(page, amount, async (typed) => assert.equal(await shown(page), expected(typed), typed));
    }
    await typeKeys(page, '21.50');
    assert.equal(await shown(page), 'ยี่สิบเอ็ดบาทห้าสิบสตางค์');
    await page.locator('#amount').fill('   ');
    assert.equal(await shown(page), '');
    await page.context().close();
  });

  it('reads words typed in as their figures', async () => {
    const page = await open();
    await typeKeys(page, 'หนึ่งร้อยเอ็ดบาทถ้วน', async (typed) => assert.equal(await shown(page), expected(typed), typed));
    assert.equal(await shown(page), '101.00');
    await typeKeys(page, 'ล้านห้าแสนบาท');
    assert.equal(await shown(page), '1,500,000.00');
    await typeKeys(page, 'สองสิบ');
    assert.equal(await shown(page), 'จำนวนเงินไม่ถูกต้อง');
    await page.context().close();
  });

  it('says how far it read a text read only in part, once typing pauses', async () => {
    const page = await open();
    const notice = page.locator('#notice');
    const cases = [
      ['100O', 'Read only up to “100”.'],
      ['1.2.3', 'Read only up to “1.2”.'],
      ['123,456,789,012.34 and more', 'Read only up to “…789,012.34”.'],
    ];
    // The page's timers run only as the test moves its clock on, so that a slow
    // machine's pauses between keys are no pauses of the typing.
    await page.clock.install();
    let now = Date.now();
    for (const [typed, told] of cases) {
      now += 60_000;
      await page.clock.pauseAt(now);
      await typeKeys(page, typed);
      await page.clock.runFor(499);
      assert.equal(await notice.textContent(), '', `${typed}: not while typing goes on`);
      await page.clock.runFor(1);
      assert.equal(await notice.textContent(), told);
      await page.clock.resume();
      // Spoken, it stays told; read to its end, it is gone at once.
      await page.locator('#sound').click();
      await page.waitForFunction(() => document.getElementById('sound').dataset.speaking !== 'true');
      assert.equal(await notice.textContent(), told);
      await page.locator('#amount').fill('100');
      assert.equal(await notice.textContent(), '');
    }
    // Screen readers hear it: the notice is a live region.
    await typeKeys(page, '12abc');
    await page.waitForFunction(() => document.getElementById('notice').textContent !== '');
    const { nodes } = await (await page.context().newCDPSession(page)).send('Accessibility.getFullAXTree');
    const region = nodes.find((node) => node.role?.value === 'status' && node.name?.value !== 'Reading');
    const live = Object.fromEntries(region.properties.map((property) => [property.name, property.value.value]));
    assert.equal(live.live, 'polite');
    const byId = new Map(nodes.map((node) => [node.nodeId, node]));
    const texts = (region.childIds ?? []).map((id) => byId.get(id)?.name?.value);
    assert.deepEqual(texts, ['Read only up to “12”.']);
    await page.context().close();
  });

  it('refuses a paste that would make it longer than 10,000 characters, whole', async () => {
    const page = await open();
    await page.context().grantPermissions(['clipboard-read', 'clipboard-write'], { origin: server.url });
    await page.evaluate(() => navigator.clipboard.writeText('1'.repeat(10001)));
    await page.locator('#amount').fill('21.50');
    await page.locator('#amount').press('Control+V');
    assert.equal(await page.locator('#amount').inputValue(), '21.50');
    assert.equal(await page.locator('#notice').textContent(), 'Too long to be an amount: the box keeps its text.');
    await page.context().close();
  });
});

describe('the reading box', () => {
  it('breaks a reading only between the groups the window keeps together', async () => {
    const page = await open();
    const cases = [
      ['21.50', 'ยี่สิบเอ็ดบาท|ห้าสิบสตางค์'],
      ['110', 'หนึ่งร้อย|สิบบาท'],
      ['1000001000000', 'หนึ่งล้านเอ็ดล้านบาท'],
      ['100000000000000', 'หนึ่งร้อยล้านล้านบาท'],
      ['21000000.10', 'ยี่สิบเอ็ดล้านบาท|สิบสตางค์'],
      ['0', 'ศูนย์บาท'],
      ['0.05', 'ห้าสตางค์'],
      ['101', 'หนึ่งร้อยเอ็ดบาท'],
      ['หนึ่งร้อยเอ็ดบาท', '101.00'],
    ];
    for (const [amount, groups] of cases) {
      await page.locator('#amount').fill(amount);
      assert.equal((await pieces(page)).join('|'), groups, amount);
    }
    await page.context().close();
  });

  for (const [name, options] of [
    ['320 px wide', { viewport: { width: 320, height: 640 } }],
    ['200 % zoom', { viewport: { width: 640, height: 400 }, deviceScaleFactor: 2 }],
  ]) {
    it(`shows the longest readings whole at ${name}, each line ending between groups`, async () => {
      const page = await open(options);
      for (const amount of ['999999999999999.99', '777777777777777.77', '123456789012345.67', '101010101010101.01']) {
        await page.locator('#amount').fill(amount);
        const lines = await page.evaluate(() => {
          const tops = new Set();
          for (const group of document.querySelectorAll('#reading .group')) {
            const rects = group.getClientRects();
            // A group that does not wrap is one box on one line.
            if (rects.length !== 1) return -1;
            tops.add(Math.round(rects[0].top));
          }
          return tops.size;
        });
        assert.ok(lines > 1, `${amount} at ${name}: ${lines} lines`);
        assert.equal((await pieces(page)).join(''), engine.read(amount).text);
        const overflow = await page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
        assert.ok(overflow <= 0, `${amount} at ${name}: ${overflow} px wider than the window`);
      }
      for (const control of ['#amount', '#reading', '#sound', '#copy-reading', '#copy-document', '#copy-english']) {
        const box = await page.locator(control).boundingBox();
        assert.ok(box.x >= 0 && box.x + box.width <= options.viewport.width, `${control} at ${name}`);
      }
      await page.context().close();
    });
  }

  it('is a live region that screen readers hear, holding the whole reading', async () => {
    const page = await open();
    await page.locator('#amount').fill('1234567.89');
    const session = await page.context().newCDPSession(page);
    const { nodes } = await session.send('Accessibility.getFullAXTree');
    const region = nodes.find((node) => node.role?.value === 'status' && node.name?.value === 'Reading');
    assert.ok(region, 'a status named Reading');
    const live = Object.fromEntries(region.properties.map((property) => [property.name, property.value.value]));
    assert.equal(live.live, 'polite');
    assert.equal(live.atomic, true);
    // What a screen reader reads of it: the text of every piece, in order.
    const byId = new Map(nodes.map((node) => [node.nodeId, node]));
    const textOf = (node) =>
      node.role?.value === 'StaticText'
        ? node.name.value
        : (node.childIds ?? []).map((id) => byId.get(id)).filter(Boolean).map(textOf).join('');
    assert.equal(textOf(region), engine.read('1234567.89').text);
    await page.context().close();
  });
});

describe('Sound', () => {
  // What the page scheduled since the last call.
  async function played(page) {
    await page.waitForFunction(() => document.getElementById('sound').dataset.speaking !== 'true');
    return page.evaluate(() => window.played.splice(0));
  }

  it('speaks the clips of the reading in order, one phrase without a gap', async () => {
    const page = await open();
    await page.locator('#amount').fill('21.50');
    await page.locator('#sound').click();
    const clips = await played(page);
    // Inside the phrase each word's connected form, บาท and the last word in full.
    assert.deepEqual(clips.map((clip) => clip.file), [
      'x20-connected.wav', 'x10-connected.wav', 'x01-connected.wav', 'xbaht.wav',
      'x5-connected.wav', 'x10-connected.wav', 'xsatang.wav',
    ]);
    for (let k = 1; k < clips.length; ++k) {
      const end = clips[k - 1].when + clips[k - 1].duration / clips[k - 1].rate;
      const pause = clips[k - 1].file === 'xbaht.wav' ? 0.16 : 0;
      assert.ok(Math.abs(clips[k].when - (end + pause)) < 1e-6, `clip ${k} starts at ${clips[k].when}, not ${end + pause}`);
      assert.ok(clips[k].rate < clips[k - 1].rate, 'the pitch drifts down');
    }
    assert.equal(clips.at(-1).rate, 1);
    assert.ok(Math.abs(clips[0].rate - 2 ** (1.5 / 12)) < 1e-6);
    assert.equal(await page.locator('#notice').textContent(), '');
    await page.context().close();
  });

  it('speaks from the keyboard: Space and Enter on the button, Alt+S anywhere', async () => {
    const page = await open();
    await page.keyboard.press('Space');
    assert.deepEqual((await played(page)).map((clip) => clip.file), ['x0-connected.wav', 'xbaht.wav']);
    await page.keyboard.press('Shift+Tab');
    await page.keyboard.press('Control+A');
    await page.keyboard.type('5');
    await page.keyboard.press('Alt+S');
    assert.deepEqual((await played(page)).map((clip) => clip.file), ['x5-connected.wav', 'xbaht.wav']);
    await page.keyboard.press('Tab');
    await page.keyboard.press('Enter');
    assert.equal((await played(page)).length, 2);
    await page.context().close();
  });

  it('speaks nothing for an amount without a reading, or a negative one in words', async () => {
    const page = await open();
    for (const amount of ['abc', '-5', 'ลบห้าบาท', '']) {
      await page.locator('#amount').fill(amount);
      await page.locator('#sound').click();
      assert.deepEqual(await played(page), [], amount);
    }
    await page.context().close();
  });
});

describe('the copy buttons', () => {
  it('copy the reading, the document style and the English words', async () => {
    const page = await open();
    await page.context().grantPermissions(['clipboard-read', 'clipboard-write'], { origin: server.url });
    const cases = [
      ['101', ['หนึ่งร้อยเอ็ดบาท', 'หนึ่งร้อยเอ็ดบาทถ้วน', 'One Hundred One Baht Only']],
      ['ลบห้าบาท', ['-5.00', '-5.00', 'Minus Five Baht Only']],
    ];
    for (const [amount, copies] of cases) {
      await page.locator('#amount').fill(amount);
      for (const [k, button] of ['#copy-reading', '#copy-document', '#copy-english'].entries()) {
        // From the keyboard alone: the focus on the button, and Enter.
        await page.locator(button).focus();
        await page.keyboard.press('Enter');
        assert.equal(await page.evaluate(() => navigator.clipboard.readText()), copies[k], `${amount} ${button}`);
      }
    }
    await page.locator('#amount').fill('abc');
    assert.equal(await page.locator('#copy-reading').isDisabled(), true);
    await page.context().close();
  });
});

describe('the interface language', () => {
  it('is Thai in a Thai browser, English in any other', async () => {
    const thai = await launch('th');
    try {
      const page = await thai.newPage();
      await page.goto(server.url);
      await page.waitForFunction(() => performance.getEntriesByName('baht-reader-first-reading').length > 0);
      assert.equal(await page.evaluate(() => document.documentElement.lang), 'th');
      assert.equal(await page.locator('#sound').innerText(), 'เสียง (S)');
      assert.equal(await page.locator('#sound').getAttribute('aria-label'), 'เสียง');
      assert.equal(await page.locator('label[for=amount]').textContent(), 'จำนวนเงิน');
      assert.equal(await page.locator('#copy-english').textContent(), 'คัดลอกเป็นภาษาอังกฤษ');
      await page.locator('#amount').fill('100O');
      await page.waitForFunction(() => document.getElementById('notice').textContent !== '');
      assert.equal(await page.locator('#notice').textContent(), 'อ่านได้ถึง “100” เท่านั้น');
    } finally {
      await thai.close();
    }
    const page = await open();
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
    assert.equal(await page.locator('#sound').innerText(), 'Sound');
    assert.equal(await page.locator('label[for=amount]').textContent(), 'Amount');
    await page.context().close();
  });
});

describe('offline', () => {
  it('reads and speaks once loaded, with the server gone', async () => {
    const own = await servePage();
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.addInitScript(recordSound);
    await page.goto(own.url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await own.stop();
    await page.reload();
    await page.waitForFunction(() => performance.getEntriesByName('baht-reader-first-reading').length > 0);
    await page.locator('#amount').fill('21.50');
    assert.equal(await shown(page), 'ยี่สิบเอ็ดบาทห้าสิบสตางค์');
    await page.locator('#sound').click();
    await page.waitForFunction(() => document.getElementById('sound').dataset.speaking !== 'true');
    assert.equal((await page.evaluate(() => window.played)).length, 7);
    assert.equal(await page.locator('#notice').textContent(), '');
    await context.close();
  });
});
