// The README's pictures of the page: the 3 x 3 problem of the README typed
// in, at the wait after the first table's shift, in a window of a laptop's
// size and on a phone held sideways.
//
//   node tests/web/take_picture.mjs PAGE.html OUT.png PHONE.png
import { pathToFileURL } from 'node:url';
import { resolve } from 'node:path';

import { launch, numberKeys, readWait } from './browser.mjs';

const [pagePath, out, phoneOut] = process.argv.slice(2);
const keys = [...numberKeys(3, 3, 50, 20, 10, 20, 40, 20, 1, 1, 6, 5, 8, 8, 8, 2, 8), ' '];

const windows = [
    [{ width: 1024, height: 640 }, out],
    [{ width: 844, height: 390, hasTouch: true, isMobile: true }, phoneOut],
];

const browser = await launch();
try {
    for (const [viewport, path] of windows) {
        const page = await browser.newPage();
        await page.emulate({ viewport, userAgent: await browser.userAgent() });
        await page.goto(pathToFileURL(resolve(pagePath)).href);
        for (const key of keys) {
            await page.keyboard.press(key);
        }
        // Every key here is one code: the wait after the last key is one more.
        await readWait(page, keys.length + 1);
        await page.screenshot({ path });
        await page.close();
    }
} finally {
    await browser.close();
}
