// index.d.ts describes the package: a TypeScript program on it compiles under
// --strict, and each call it should turn away is an error. BAHT_TSC names TypeScript's
// compiler.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { it } from 'node:test';

const folder = join(import.meta.dirname, 'types');

// TypeScript's errors on `file`, checked as a program of an ES module package.
function errors(file) {
  const options = ['--strict', '--noEmit', '--target', 'es2022', '--module', 'nodenext',
                   '--moduleResolution', 'nodenext', '--lib', 'es2022,dom'];
  const run = spawnSync(process.execPath, [process.env.BAHT_TSC, ...options, join(folder, file)], {
    encoding: 'utf8',
  });
  assert.ok(run.status === 0 || run.stdout.includes('error TS'), run.stdout + run.stderr);
  return run.stdout;
}

it('compiles a program that uses the package as its types say', () => {
  assert.equal(errors('uses.ts'), '');
});

it('turns away each call the types forbid, and no other', () => {
  const lines = readFileSync(join(folder, 'misuses.ts'), 'utf8').split('\n');
  const expected = lines.flatMap((line, k) => (line.includes('// error:') ? [k + 1] : []));
  const found = [...errors('misuses.ts').matchAll(/misuses\.ts\((\d+),\d+\): error/g)].map((match) => Number(match[1]));
  assert.deepEqual([...new Set(found)], expected);
});
