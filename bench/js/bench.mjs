// The npm package's benchmark, in one node process: the size of the engine's module;
// side by side with the npm package bahttext (a black box, the baseline) on the same
// amounts, the many-at-once call and the single call; and in Debian's Chromium, the
// page's first reading after its module has loaded. Run by scripts/bench-js, in a
// folder where both packages and playwright-core are installed; BAHT_PAGE names the
// page's folder. Medians of alternating rounds; the bounds are the issue's.
import { createRequire } from 'node:module';
import { readFileSync } from 'node:fs';
import { gzipSync } from 'node:zlib';

import { bahttext } from 'bahttext';
import { load } from 'baht-reader';

import { launch, servePage } from './browser.mjs';

const rounds = Number(process.env.BAHT_BENCH_ROUNDS ?? 15);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The module's size, as a server sends it compressed.
const wasm = readFileSync(createRequire(import.meta.url).resolve('baht-reader/baht-reader.wasm'));
const gzipped = gzipSync(wasm, { level: 9 }).length;
console.log(`module: ${wasm.length} bytes, ${(gzipped / 1024).toFixed(1)} KiB gzip -9 (bound 50 KB: ${gzipped <= 50000 ? 'met' : 'NOT met'})`);

// 10,000 amounts from a fixed seed: 1 to 15 digits of baht and two of satang, as a
// text and as a number.
let seed = 7;
const next = (n) => (seed = (seed * 48271) % 2147483647) % n;
const texts = Array.from({ length: 10000 }, () => {
  let digits = String(1 + next(9));
  const length = 1 + next(15);
  while (digits.length < length) digits += next(10);
  return `${digits}.${String(next(100)).padStart(2, '0')}`;
});
const numbers = texts.map(Number);

const baht = await load();
let sink = 0;
// Nanoseconds an amount for one round of `run` over `amounts`.
function round(amounts, run) {
  const start = process.hrtime.bigint();
  run(amounts);
  return Number(process.hrtime.bigint() - start) / amounts.length;
}
const contenders = {
  bahttext: (amounts) => { for (const amount of amounts) sink += bahttext(amount).length; },
  readMany: (amounts, strictness) => {
    for (const reading of baht.readMany(amounts, { style: 'document', strictness })) sink += reading.text.length;
  },
  read: (amounts, strictness) => {
    for (const amount of amounts) sink += baht.read(amount, { style: 'document', strictness }).text.length;
  },
};
for (const [kind, amounts] of [['texts', texts], ['numbers', numbers]]) {
  for (const strictness of kind === 'texts' ? ['strict', 'lenient'] : ['strict']) {
    const times = { bahttext: [], readMany: [], read: [] };
    for (let r = 0; r < rounds + 2; ++r) {
      for (const [name, run] of Object.entries(contenders)) {
        const ns = round(amounts, (list) => run(list, strictness));
        // The first two rounds warm the compilers up.
        if (r >= 2) times[name].push(ns);
      }
    }
    const [base, many, one] = ['bahttext', 'readMany', 'read'].map((name) => median(times[name]));
    console.log(`${kind}, ${strictness}: bahttext ${base.toFixed(0)} ns an amount; readMany ${many.toFixed(0)} ns, `
      + `${(base / many).toFixed(2)} times as fast (bound 1.5: ${base / many >= 1.5 ? 'met' : 'NOT met'}); `
      + `read ${one.toFixed(0)} ns, ${(one / base).toFixed(2)} times its time (bound 2: ${one / base <= 2 ? 'met' : 'NOT met'})`);
  }
}

// The page: from its module loaded to its first reading shown, over fresh loads.
const server = await servePage();
const browser = await launch();
const gaps = [];
try {
  for (let r = 0; r < rounds; ++r) {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(server.url);
    await page.waitForFunction(() => performance.getEntriesByName('baht-reader-first-reading').length > 0);
    gaps.push(await page.evaluate(() => {
      const [loaded] = performance.getEntriesByName('baht-reader-loaded');
      const [first] = performance.getEntriesByName('baht-reader-first-reading');
      return first.startTime - loaded.startTime;
    }));
    await context.close();
  }
} finally {
  await browser.close();
  await server.stop();
}
const gap = median(gaps);
console.log(`page: first reading ${gap.toFixed(2)} ms after the module loaded (median of ${rounds}; `
  + `bound 100 ms: ${gap <= 100 ? 'met' : 'NOT met'})`);
if (sink === 0) console.log('');
