// The page served by Python's own static server, as the README serves it, and Debian's
// Chromium (never a browser of Playwright's), started headless without the background
// networking that a closed network refuses, in a language. BAHT_PAGE names the page's
// folder; BAHT_CHROMIUM the browser, else chromium on PATH.
import { spawn, execFileSync } from 'node:child_process';
import { once } from 'node:events';

import { chromium } from 'playwright-core';

export function chromiumPath() {
  return process.env.BAHT_CHROMIUM ?? execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

// `python3 -m http.server` on a free port of the loopback; resolves to it once it
// serves, with stop().
export async function servePage(folder = process.env.BAHT_PAGE) {
  const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', folder], {
    stdio: ['ignore', 'pipe', 'ignore'],
  });
  // Everything it says is read, so that it never writes into a closed pipe.
  let said = '';
  const port = await new Promise((resolve, reject) => {
    server.stdout.on('data', (chunk) => {
      said += chunk;
      const found = /port (\d+)/.exec(said)?.[1];
      if (found) resolve(found);
    });
    server.on('exit', () => reject(new Error(`python3 -m http.server did not start: ${said}`)));
  });
  return {
    url: `http://127.0.0.1:${port}/`,
    async stop() {
      server.kill();
      await once(server, 'exit');
    },
  };
}

// A headed Chromium started with --lang=th shows pages the language Thai; a headless one
// takes the languages it tells pages from --accept-lang alone.
export function launch(language = 'en-US') {
  const args = [`--lang=${language}`, `--accept-lang=${language}`];
  return chromium.launch({
    executablePath: chromiumPath(),
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', ...args],
  });
}

// Records every clip the page plays: for each source started, its clip's file (from
// the URL it was fetched from), the time it starts on the audio clock, its length and
// its playback rate, in window.played. Installed before the page's own scripts.
export function recordSound() {
  const files = new WeakMap();
  const fetched = window.fetch;
  window.fetch = async (...args) => {
    const response = await fetched(...args);
    const file = new URL(response.url).pathname.split('/').pop();
    const bytes = response.arrayBuffer.bind(response);
    response.arrayBuffer = async () => {
      const buffer = await bytes();
      files.set(buffer, file);
      return buffer;
    };
    return response;
  };
  const decode = AudioContext.prototype.decodeAudioData;
  AudioContext.prototype.decodeAudioData = async function (bytes) {
    const file = files.get(bytes);
    const buffer = await decode.call(this, bytes);
    files.set(buffer, file);
    return buffer;
  };
  window.played = [];
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (when = 0, ...rest) {
    window.played.push({
      file: files.get(this.buffer), when, duration: this.buffer.duration, rate: this.playbackRate.value,
    });
    return start.call(this, when, ...rest);
  };
}
