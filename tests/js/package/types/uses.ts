// A program on the package's types, as a TypeScript user writes one: it compiles
// under --strict with nothing but the package's index.d.ts.
import { BahtError, load, type Reading, type Style } from 'baht-reader';

const baht = await load();
const style: Style = 'document';
const reading: Reading = baht.read('21.50', { style, strictness: 'lenient' });
const text: string = reading.text;
const satang: number = reading.amount.satang;
const clips: string[] = reading.clips;
const readLength: number = reading.readLength;
for (const answer of baht.readMany(['1', 2n, 3], { style: 'english' })) {
  const said: string = answer instanceof BahtError ? answer.reason : answer.text;
  void said;
}
try {
  baht.readWords('สองสิบ');
} catch (error) {
  if (error instanceof BahtError) {
    const where: number | null = error.position;
    const thai: string = error.thaiMessage;
    void [where, thai];
  }
}
const same: boolean = baht.check(21.5, 'ยี่สิบเอ็ดบาทห้าสิบสตางค์').same;
const grouped: string = baht.readWords('หนึ่งพันบาท').grouped;
void [text, satang, clips, readLength, same, grouped, baht.version, baht.vocabulary[0].clip];
