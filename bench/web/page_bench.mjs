// The page in headless Chromium beside an empty page (empty_page.html:
// opened, one line drawn, one key echoed) and a minimal emscripten page
// (minimal_page.cpp: the same, as a program of the page's compiler, flags
// and loading): the size of each file, the time from opening it to its first
// prompt painted, and from a key event to the changed cells painted, in
// interleaved repetitions, each page's screen checked before it is timed.
//
//   node bench/web/page_bench.mjs PAGE MINIMAL_PAGE [--repetitions N]
//
// Prints one line per figure, with the medians, their ratio and the goal.
import { statSync } from 'node:fs';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

import { launch } from '../../tests/web/browser.mjs';

const args = process.argv.slice(2);
const pagePath = resolve(args[0] ?? 'build-web/transport.html');
const at = args.indexOf('--repetitions');
const repetitions = at >= 0 ? Number(args[at + 1]) : 30;
const minimalPath = resolve(args[1] ?? 'build-web/minimal_page.html');
const emptyPath = resolve(import.meta.dirname, 'empty_page.html');
const pages = [
    { name: 'page', path: pagePath, url: pathToFileURL(pagePath).href },
    { name: 'empty page', path: emptyPath, url: pathToFileURL(emptyPath).href },
    { name: 'minimal page', path: minimalPath, url: pathToFileURL(minimalPath).href },
];
const FirstPrompt = 'Tasimaldaushi sanin engiz (2<=Na<=5)';

// Before anything of the page runs: the time each new wait has been
// painted, from the start of the navigation, and of each key event.
function watchWaits() {
    window.benchWaits = [];
    window.benchKeys = [];
    window.addEventListener('keydown', (event) => window.benchKeys.push(event.timeStamp), true);
    const observe = () => {
        const screen = document.getElementById('screen');
        if (screen === null) {
            requestAnimationFrame(observe);
            return;
        }
        let seen = '0';
        const changed = () => {
            if (screen.dataset.keyWaits !== seen && screen.dataset.keyWaits !== '0') {
                seen = screen.dataset.keyWaits;
                // The frame that paints the change has run its style,
                // layout and paint when a message posted from its
                // animation callback arrives. (The callback's own time
                // stamp is the frame's start, which in the headless shell
                // can lie before the change and even before the page was
                // read.)
                requestAnimationFrame(() => {
                    const painted = new MessageChannel();
                    painted.port1.onmessage = () => window.benchWaits.push(performance.now());
                    painted.port2.postMessage(null);
                });
            }
        };
        new MutationObserver(changed).observe(screen, { attributes: true });
        changed();
    };
    document.addEventListener('DOMContentLoaded', observe);
}

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const mid = sorted.length >> 1;
    return sorted.length % 2 === 1 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

async function open(browser, page) {
    const tab = await browser.newPage();
    await tab.evaluateOnNewDocument(watchWaits);
    await tab.goto(page.url);
    await tab.waitForFunction(() => window.benchWaits.length >= 1);
    const shown = await tab.evaluate(() => ({
        firstPaint: window.benchWaits[0],
        row: document.getElementById('screen').textContent.split('\n')[0].trimEnd(),
    }));
    if (shown.row !== FirstPrompt) {
        throw new Error(`${page.name}: the first prompt is |${shown.row}|`);
    }
    return { tab, firstPaint: shown.firstPaint };
}

// A key pressed and the time to the frame that paints its echo; the row is
// checked to show it.
async function keyToPaint(tab, key, expected) {
    const before = await tab.evaluate(() => window.benchWaits.length);
    await tab.keyboard.press(key);
    await tab.waitForFunction((n) => window.benchWaits.length > n, {}, before);
    const { row, paint, pressed } = await tab.evaluate(() => ({
        row: document.getElementById('screen').textContent.split('\n')[0].trimEnd(),
        paint: window.benchWaits.at(-1),
        pressed: window.benchKeys.at(-1),
    }));
    if (row !== expected) {
        throw new Error(`after ${key} the first row is |${row}|`);
    }
    return paint - pressed;
}

const browser = await launch();
const opened = { page: [], 'empty page': [], 'minimal page': [] };
const keyed = { page: [], 'empty page': [], 'minimal page': [] };
try {
    for (let r = 0; r < repetitions; ++r) {
        // Interleaved, each in turn first.
        const order = pages.map((_, k) => pages[(r + k) % pages.length]);
        for (const page of order) {
            const { tab, firstPaint } = await open(browser, page);
            opened[page.name].push(firstPaint);
            for (let k = 0; k < 5; ++k) {
                keyed[page.name].push(await keyToPaint(tab, '1', `${FirstPrompt}   1`));
                keyed[page.name].push(await keyToPaint(tab, 'Backspace', FirstPrompt));
            }
            await tab.close();
        }
    }
} finally {
    await browser.close();
}

const size = Object.fromEntries(pages.map((page) => [page.name, statSync(page.path).size]));
const line = (figure, values, unit, digits, goal) => {
    const page = median(values.page);
    const empty = median(values['empty page']);
    console.log(`page ${figure}: median ${page.toFixed(digits)} ${unit}, empty page ` +
        `${empty.toFixed(digits)} ${unit}: ${(page / empty).toFixed(2)}x; ${goal(page, empty)}`);
};
console.log(`page size: ${size.page} bytes, empty page ${size['empty page']} bytes: ` +
    `${(size.page / size['empty page']).toFixed(1)}x`);
line('first prompt', opened, 'ms', 1, (page, empty) =>
    `goal, within 2x of the empty page: ${page <= 2 * empty ? 'met' : 'NOT met'}`);
{
    const page = median(opened.page);
    const minimal = median(opened['minimal page']);
    console.log(`page first prompt beside the minimal emscripten page: median ${page.toFixed(1)} ms, ` +
        `minimal page ${minimal.toFixed(1)} ms: ${(page / minimal).toFixed(2)}x; goal, within 1.5x ` +
        `of the minimal emscripten page: ${page <= 1.5 * minimal ? 'met' : 'NOT met'}`);
    console.log(`minimal emscripten page size: ${size['minimal page']} bytes`);
}
line('key to paint', keyed, 'ms', 2, (page) =>
    `goal, within one frame (16 ms) at the median: ${page <= 16 ? 'met' : 'NOT met'}`);
console.log(`page repetitions: ${repetitions} openings and ${keyed.page.length} keys of each page`);
