// SPDX-License-Identifier: MIT
// Speaks a reading with the shipped clips through Web Audio, as the window's player
// does (speech/player.cpp): as one phrase, each word inside it in its connected form,
// the last word and บาท before satang in their citation form, 160 ms of silence after
// that บาท, and the pitch drifting down 1.5 semitones from the first word to the last
// by resampling. Every clip is scheduled on the audio clock, the next starting where
// the last ends, so that nothing falls between them but that pause.

import { connectedForms } from './clip_forms.js';

const pauseAfterBaht = 0.16;
const driftSemitones = 1.5;
// The time from the call to the first clip, for the scheduling to be done.
const lead = 0.05;

// The steps that speak `clips` (their names, "x20"): each clip's file, its playback
// rate and the silence after it, in seconds.
export function steps(clips) {
  return clips.map((clip, k) => {
    const last = k === clips.length - 1;
    const beforePause = clip === 'xbaht' && !last;
    const connected = connectedForms.get(clip);
    const ahead = clips.length < 2 ? 0 : (clips.length - 1 - k) / (clips.length - 1);
    return {
      clip,
      file: last || beforePause || !connected || connected === '-' ? clip : connected,
      rate: 2 ** ((driftSemitones * ahead) / 12),
      pause: beforePause ? pauseAfterBaht : 0,
    };
  });
}

export class Player {
  #folder;
  #context = null;
  #buffers = new Map();
  // Where on the audio clock the walk under way ends: a walk asked for meanwhile
  // starts there, as the window handles a second click once the first is heard.
  #end = 0;

  constructor(folder) {
    this.#folder = folder;
  }

  // Speaks `clips`; resolves, once the last has been heard, to the cause that kept a
  // word from being heard ('noDevice', 'leftOut'), or null when all were.
  async speak(clips) {
    if (clips.length === 0) return null;
    if (this.#context === null) {
      // Opened the first time something is spoken, never before.
      if (typeof AudioContext === 'undefined') return 'noDevice';
      this.#context = new AudioContext();
    }
    const context = this.#context;
    if (context.state === 'suspended') await context.resume();
    const planned = await Promise.all(
      steps(clips).map(async (step) => ({ ...step, buffer: await this.#buffer(step) })),
    );
    let at = Math.max(context.currentTime + lead, this.#end);
    let last = null;
    for (const step of planned) {
      if (step.buffer === null) continue;
      const source = context.createBufferSource();
      source.buffer = step.buffer;
      source.playbackRate.value = step.rate;
      source.connect(context.destination);
      source.start(at);
      at += step.buffer.duration / step.rate + step.pause;
      last = source;
    }
    this.#end = at;
    if (last !== null) await new Promise((heard) => last.addEventListener('ended', heard));
    return planned.some((step) => step.buffer === null) ? 'leftOut' : null;
  }

  // The decoded clip of `step`: its file, or its citation form where a connected form
  // cannot be had; null where neither can.
  async #buffer(step) {
    for (const file of new Set([step.file, step.clip])) {
      const buffer = await this.#decoded(file);
      if (buffer !== null) return buffer;
    }
    return null;
  }

  #decoded(file) {
    if (!this.#buffers.has(file)) {
      this.#buffers.set(
        file,
        fetch(new URL(`${file}.wav`, this.#folder))
          .then((response) => (response.ok ? response.arrayBuffer() : Promise.reject(response)))
          .then((bytes) => this.#context.decodeAudioData(bytes))
          .catch(() => {
            // Tried again at the next walk: the server may be back.
            this.#buffers.delete(file);
            return null;
          }),
      );
    }
    return this.#buffers.get(file);
  }
}
