// SPDX-License-Identifier: MIT
// Every text the page shows, in English and in Thai; the Thai is the window's own
// translation (window/translations/baht-reader_th.ts). The interface speaks the
// browser's language: Thai when the first language it names is Thai, else English.

const english = {
  lang: 'en',
  title: 'Baht Reader',
  amount: 'Amount',
  reading: 'Reading',
  sound: 'Sound',
  // The access key stands after a Thai caption, as Thai interfaces write it; an
  // English caption underlines it.
  soundCaption: '<u>S</u>ound',
  copy: 'Copy',
  copyReading: 'Copy reading',
  copyDocument: 'Copy for a document',
  copyEnglish: 'Copy in English',
  copied: 'Copied.',
  noDevice: 'No sound: no sound device could be opened.',
  leftOut: 'A word was left out: its recording cannot be played.',
  cutShort: 'The sound was cut short: the sound device stopped.',
  tooLong: 'Too long to be an amount: the box keeps its text.',
  readUpTo: (part) => `Read only up to “${part}”.`,
  noEngine: 'The reading engine could not be loaded.',
};

const thai = {
  lang: 'th',
  title: 'Baht Reader',
  amount: 'จำนวนเงิน',
  reading: 'คำอ่าน',
  sound: 'เสียง',
  soundCaption: 'เสียง (S)',
  copy: 'คัดลอก',
  copyReading: 'คัดลอกคำอ่าน',
  copyDocument: 'คัดลอกสำหรับเอกสาร',
  copyEnglish: 'คัดลอกเป็นภาษาอังกฤษ',
  copied: 'คัดลอกแล้ว',
  noDevice: 'ไม่มีเสียง: เปิดอุปกรณ์เสียงไม่ได้',
  leftOut: 'มีคำหนึ่งไม่ได้อ่านออกเสียง: เล่นเสียงของคำนั้นไม่ได้',
  cutShort: 'เสียงขาดหาย: อุปกรณ์เสียงหยุดทำงาน',
  tooLong: 'ยาวเกินกว่าจะเป็นจำนวนเงิน ช่องจึงคงข้อความเดิมไว้',
  readUpTo: (part) => `อ่านได้ถึง “${part}” เท่านั้น`,
  noEngine: 'โหลดส่วนอ่านจำนวนเงินไม่ได้',
};

// What the reading box shows for an amount without a reading, as the window does,
// in Thai whatever the interface's language: the engine's messages, too large for
// 10^15 baht or more, not a valid amount for every other reason.
export const messages = {
  too_large: 'จำนวนเงินมากเกินไป',
  other: 'จำนวนเงินไม่ถูกต้อง',
};

export function textsFor(languages) {
  const first = languages.find((language) => language) ?? 'en';
  return first.toLowerCase().startsWith('th') ? thai : english;
}
