// The page in a real browser: whole runs typed into it, its screen held at
// every key wait to the screen model's on the same keys.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { random } from './seeded.mjs';
import { launch, modelScreens, numberKeys, openPage, pageUrl, readWait, differences,
    typeAndCompare } from './browser.mjs';

let browser;
before(async () => {
    browser = await launch();
});
after(async () => {
    await browser?.close();
});

// The keys of a whole problem: the counts, the supplies, the demands, the
// costs row by row.
function problemKeys(supplies, demands, costs) {
    return numberKeys(supplies.length, demands.length, ...supplies, ...demands, ...costs.flat());
}

// A run typed key by key to its end, a key that starts the next run and the
// first keys of that one.
async function typedRun(keys, { fill = ' ', after: afterKeys = ['x', '2', 'Enter'] } = {}) {
    const model = modelScreens(keys, { fill, after: afterKeys });
    const { page, requests, errors } = await openPage(browser);
    try {
        await typeAndCompare(page, model);
        assert.deepEqual(errors, []);
        // One file, nothing fetched from anywhere else.
        assert.deepEqual([...new Set(requests.filter((url) => !url.startsWith('data:')))], [pageUrl]);
    } finally {
        await page.close();
    }
}

// A problem typed as a user might: now and then a count out of range, a
// value too long, a Backspace or a key that is no digit.
function randomKeys(seed) {
    const pick = random(seed);
    const keys = [];
    // Up to digits, now and then two more, which Backspaces take back to
    // the most the entry takes.
    const number = (digits, most) => {
        const length = 1 + pick(digits + (pick(8) === 0 ? 2 : 0));
        for (let d = 0; d < length; ++d) {
            // Before a digit, so that the number ends with one.
            if (pick(15) === 0) {
                keys.push(['Backspace', 'a', 'Tab', 'ArrowLeft', 'F3', ' '][pick(6)]);
            }
            keys.push(String(pick(10)));
        }
        for (let d = length; d > most; --d) {
            keys.push('Backspace');
        }
        keys.push('Enter');
    };
    if (pick(4) === 0) {
        keys.push(...numberKeys(pick(2) === 0 ? 7 : 1, 3));
    }
    const na = 2 + pick(4);
    const nb = 2 + pick(4);
    keys.push(...numberKeys(na, nb));
    for (let v = 0; v < na + nb; ++v) {
        number(pick(3) === 0 ? 6 : 3, 6);
    }
    for (let c = 0; c < na * nb; ++c) {
        number(pick(3) === 0 ? 4 : 2, 4);
    }
    return { keys, fill: [' ', 'Enter', 'ArrowDown', 'q'][pick(4)] };
}

describe('whole runs, screen for screen with the model', { concurrency: 4 }, () => {
    it("the README's 3 x 3 problem", () =>
        typedRun(problemKeys([50, 20, 10], [20, 40, 20], [[1, 1, 6], [5, 8, 8], [8, 2, 8]])));
    it('an open problem with more supply than demand', () =>
        typedRun(problemKeys([30, 45], [10, 20, 15], [[4, 2, 7], [3, 6, 1]])));
    it('an open problem with more demand than supply', () =>
        typedRun(problemKeys([25, 15, 20], [40, 35], [[2, 5], [4, 1], [3, 3]])));
    it('a degenerate problem', () =>
        typedRun(problemKeys([10, 20, 30], [10, 20, 30], [[1, 9, 9], [9, 1, 9], [9, 9, 1]])));
    it('four-digit costs and six-digit amounts, with a value too long and a Backspace', () =>
        typedRun([
            ...numberKeys(3, 3),
            ...'9999999'.split(''), 'Backspace', 'Enter',
            ...numberKeys(500000, 123456, 600000, 700000, 323455),
            ...numberKeys(9999, 1234, 5678, 8765, 4321, 1000, 2500, 9000, 7777),
        ]));
    it('a 5 x 5 problem', () =>
        typedRun(problemKeys([120, 80, 95, 60, 45], [70, 110, 90, 65, 65],
            [[7, 3, 9, 4, 6], [2, 8, 5, 7, 3], [6, 4, 2, 9, 8], [5, 9, 7, 1, 4], [8, 2, 6, 5, 9]])));
    for (let seed = 1; seed <= 20; ++seed) {
        it(`random run ${seed}`, () => {
            const { keys, fill } = randomKeys(seed);
            return typedRun(keys, { fill });
        });
    }
});

describe('keys', () => {
    it('every key the program reads has its default action prevented, others not', async () => {
        const { page } = await openPage(browser);
        try {
            await page.evaluate(() => {
                window.seen = [];
                window.addEventListener('keydown', (event) =>
                    window.seen.push([event.key, event.defaultPrevented]));
            });
            const taken = ['Backspace', 'Tab', 'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight',
                ' ', 'Enter', 'Escape', 'Home', 'End', 'PageUp', 'PageDown', 'Insert', 'Delete',
                '7', 'x', ...Array.from({ length: 12 }, (_, k) => `F${k + 1}`)];
            await readWait(page, 1);
            // The screen has the focus from the start: no click needed.
            assert.equal(await page.evaluate(() => document.activeElement.id), 'screen');
            for (const key of taken) {
                await page.keyboard.press(key);
            }
            await page.keyboard.down('Control');
            await page.keyboard.press('c');
            await page.keyboard.up('Control');
            const seen = await page.evaluate(() => window.seen);
            assert.deepEqual(seen, [...taken.map((key) => [key, true]), ['Control', false],
                ['c', false]]);
        } finally {
            await page.close();
        }
    });

    it('on a touch screen a tap opens the on-screen keyboard, which types as keys do', async () => {
        const model = modelScreens(problemKeys([50, 20, 10], [20, 40, 20],
            [[1, 1, 6], [5, 8, 8], [8, 2, 8]]), { fill: ' ' });
        const { page } = await openPage(browser);
        try {
            await page.setViewport({ width: 800, height: 600, hasTouch: true });
            await readWait(page, 1);
            await page.touchscreen.tap(200, 200);
            assert.equal(await page.evaluate(() => document.activeElement.id), 'typing');
            // Text inserted as an on-screen keyboard inserts it, with no key
            // events.
            await typeAndCompare(page, model,
                (key) => page.keyboard.sendCharacter(key === 'Enter' ? '\n' : key));
        } finally {
            await page.close();
        }
    });

    it('a paste of more keys than the program holds gives every one of them', async () => {
        // Run after run of a problem, each ended and the next begun by a
        // key: 5,000 keys, far more than the program's queue holds.
        const run = modelScreens(problemKeys([50, 20, 10], [20, 40, 20],
            [[1, 1, 6], [5, 8, 8], [8, 2, 8]]), { fill: ' ' }).keys;
        const keys = [];
        while (keys.length < 5000) {
            keys.push(...run, 'x');
        }
        keys.length = 5000;
        const model = modelScreens(keys);
        const { page } = await openPage(browser);
        try {
            await readWait(page, 1);
            const text = keys.map((key) => (key === 'Enter' ? '\n' : key)).join('');
            await page.$eval('#typing', (typing, text) => {
                typing.focus();
                const dataTransfer = new DataTransfer();
                dataTransfer.setData('text/plain', text);
                typing.dispatchEvent(new InputEvent('beforeinput',
                    { inputType: 'insertFromPaste', dataTransfer, cancelable: true }));
            }, text);
            const last = model.waits.length;
            assert.equal(last, keys.length + 1);
            const found = differences(await readWait(page, last), model.waits[last - 1], last);
            assert.deepEqual(found, []);
        } finally {
            await page.close();
        }
    });

    it('keys typed faster than the program reads them all arrive, in order', async () => {
        const keys = [...problemKeys([50, 20, 10], [20, 40, 20], [[1, 1, 6], [5, 8, 8], [8, 2, 8]]),
            'F1', 'ArrowUp'];
        const model = modelScreens(keys, { fill: ' ', after: ['x', '3', 'Enter', 'Tab'] });
        const { page } = await openPage(browser);
        try {
            // Typed before the program has even started, all at once.
            await Promise.all(model.keys.map((key) => page.keyboard.press(key)));
            const last = model.waits.length;
            const found = differences(await readWait(page, last), model.waits[last - 1], last);
            assert.deepEqual(found, []);
        } finally {
            await page.close();
        }
    });
});
