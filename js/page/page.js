// SPDX-License-Identifier: MIT
// The page: the window's behaviour in a browser. The amount box is read on every
// keystroke, as the window reads it (leniently, in the shown style); an amount typed in
// Thai words shows its figures; Sound speaks the reading; the copy buttons copy the
// reading, the document style and the English words.

import { load } from './baht-reader/index.js';
import { Player } from './player.js';
import { groups, show } from './reading_box.js';
import { messages, textsFor } from './texts.js';

// The amount box's limit, as the window's: far longer than any amount with its
// separators and blanks.
const amountLimit = 10000;
// As in the window: the longest part of a text read only in part that the notice
// shows, in characters ("1,234,567.89" whole, and of a longer one its end, where the
// reading stopped), and how long typing pauses before the notice says how far it read.
const longestPartShown = 12;
const tellPartAfter = 500;

const texts = textsFor(navigator.languages ?? [navigator.language]);
const $ = (id) => document.getElementById(id);
const amountBox = $('amount');
const readingBox = $('reading');
const soundButton = $('sound');
const notice = $('notice');
const copyButtons = { reading: $('copy-reading'), document: $('copy-document'), english: $('copy-english') };

function translate() {
  document.documentElement.lang = texts.lang;
  document.title = texts.title;
  $('amount-label').textContent = texts.amount;
  $('reading-label').textContent = texts.reading;
  $('copies-label').textContent = texts.copy;
  // The caption shows its access key; screen readers hear the caption without it.
  $('sound-caption').innerHTML = texts.soundCaption;
  soundButton.setAttribute('aria-label', texts.sound);
  copyButtons.reading.textContent = texts.copyReading;
  copyButtons.document.textContent = texts.copyDocument;
  copyButtons.english.textContent = texts.copyEnglish;
}

// The part of `typed` that a reading of its first `readLength` UTF-16 units read,
// when that is not all of it; null otherwise.
function partRead(typed, readLength) {
  if (readLength >= typed.length) return null;
  const part = typed.slice(0, readLength).trim();
  if (part.length <= longestPartShown) return part;
  // Where the reading stopped is what matters: the end, from a digit on ("…789,012.34",
  // not "…,789,012.34").
  return `…${part.slice(part.length - (longestPartShown - 1)).replace(/^\P{Nd}+/u, '')}`;
}

// What the box holds, read: the text shown, the pieces a line may end between, the
// clips Sound plays, what each copy button copies (null without a reading), and the
// part read of a text read only in part (null otherwise).
function readBox(baht, typed) {
  const lenient = { strictness: 'lenient' };
  try {
    const reading = baht.read(typed, lenient);
    const copies = (style) => baht.read(typed, { ...lenient, style }).text;
    return {
      shown: reading.text,
      pieces: groups(reading.words, reading.clips),
      clips: reading.clips,
      copy: { reading: () => reading.text, document: () => copies('document'), english: () => copies('english') },
      part: partRead(typed, reading.readLength),
    };
  } catch (figures) {
    if (figures.reason === 'nothing') return { shown: '', pieces: [], clips: [], copy: null, part: null };
    const words = figures.reason === 'no_digit' || figures.reason === 'no_start' ? readWords(baht, typed) : null;
    if (words?.amount) return words.amount;
    // A text with a digit is figures, and keeps the message they have.
    const why = words === null || words.error.reason === 'figures' ? figures : words.error;
    const shown = messages[why.reason] ?? messages.other;
    return { shown, pieces: [shown], clips: [], copy: null, part: null };
  }
}

// An amount typed in Thai words shows its figures, as one text, and is spoken as its
// figures are (nothing for a negative amount); the copies are of those figures.
function readWords(baht, typed) {
  let read;
  try {
    read = baht.readWords(typed);
  } catch (error) {
    return { error };
  }
  let clips = [];
  try {
    clips = baht.read(read.figures).clips;
  } catch {
    // A negative amount is not spoken.
  }
  const english = () => baht.read(read.figures, { style: 'english' }).text;
  return {
    amount: {
      shown: read.grouped,
      pieces: [read.grouped],
      clips,
      copy: { reading: () => read.grouped, document: () => read.grouped, english },
      part: null,
    },
  };
}

// What the notice tells about: 'sound' (why a reading was not heard whole), 'part'
// (how far the text was read), or null for anything else.
let toldAbout = null;

// The notice is a live region: screen readers hear each sentence it is given.
function tell(sentence, about = null) {
  notice.textContent = sentence ?? '';
  toldAbout = sentence ? about : null;
}

async function start() {
  translate();
  let baht;
  try {
    baht = await load({ wasm: new URL('./baht-reader/baht-reader.wasm', import.meta.url) });
  } catch (error) {
    tell(texts.noEngine);
    throw error;
  }
  performance.mark('baht-reader-loaded');

  let current = null;
  let partTimer;
  const update = () => {
    current = readBox(baht, amountBox.value);
    show(readingBox, current.shown, current.pieces);
    for (const button of Object.values(copyButtons)) button.disabled = current.copy === null;
    // How far a text was read is told once typing pauses, and stays told until the
    // text is read to its end.
    if (toldAbout === 'part' && current.part === null) tell('');
    clearTimeout(partTimer);
    const part = current.part;
    if (part !== null) {
      partTimer = setTimeout(() => {
        const sentence = texts.readUpTo(part);
        if (toldAbout !== 'part' || notice.textContent !== sentence) tell(sentence, 'part');
      }, tellPartAfter);
    }
  };

  // A paste or a drop that would make the box longer than its limit is refused whole,
  // and the box keeps its text, never a part of what came.
  amountBox.addEventListener('beforeinput', (event) => {
    const added = event.data ?? event.dataTransfer?.getData('text/plain') ?? '';
    const selected = amountBox.selectionEnd - amountBox.selectionStart;
    if (amountBox.value.length - selected + added.length > amountLimit) {
      event.preventDefault();
      tell(texts.tooLong);
    }
  });
  amountBox.addEventListener('input', update);

  const player = new Player(new URL('./clips/', import.meta.url));
  let walks = 0;
  soundButton.addEventListener('click', async () => {
    soundButton.dataset.speaking = String(++walks > 0);
    const cause = await player.speak(current.clips);
    soundButton.dataset.speaking = String(--walks > 0);
    // A reading heard whole clears what was told of the one before, and nothing else.
    if (cause) tell(texts[cause], 'sound');
    else if (toldAbout === 'sound') tell('');
  });
  // Alt+S speaks wherever the focus is, as in the window. A handler of its own rather
  // than an access key, whose modifiers differ from one browser to the next.
  document.addEventListener('keydown', (event) => {
    if (event.altKey && !event.ctrlKey && !event.metaKey && event.code === 'KeyS') {
      event.preventDefault();
      soundButton.click();
    }
  });

  for (const [kind, button] of Object.entries(copyButtons)) {
    button.addEventListener('click', async () => {
      if (current.copy === null) return;
      await navigator.clipboard.writeText(current.copy[kind]());
      tell(texts.copied);
    });
  }

  update();
  performance.mark('baht-reader-first-reading');
  amountBox.disabled = false;
  soundButton.disabled = false;
  // The page opens as the window does, with the focus on Sound.
  soundButton.focus();
}

if ('serviceWorker' in navigator) {
  // Keeps the page, the engine and the clips for use offline once loaded.
  navigator.serviceWorker.register(new URL('./sw.js', import.meta.url));
}
start();
