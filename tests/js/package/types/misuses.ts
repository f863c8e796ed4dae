// Calls the package's types turn away, each on its own line: the test counts one
// error for each line that says "error" after it.
import { load } from 'baht-reader';

const baht = await load();
baht.read('1', { style: 'bogus' }); // error: no such style
baht.read('1', { strictness: 'loose' }); // error: no such strictness
baht.read({ amount: 1 }); // error: not an amount
baht.readWords(101); // error: words are a string
const figures: number = baht.read('1').figures; // error: figures are a string
baht.read('1').text = 'x'; // error: a reading is read-only
