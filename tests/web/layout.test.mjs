// The page on every screen it may meet, from a phone upright to a desktop's
// window: the whole 80 x 25 screen in view at the largest font that fits,
// the key pad beside it on a phone held sideways with keys a finger can
// hit, and colours that can be read against the black.
import assert from 'node:assert/strict';
import { join, resolve } from 'node:path';
import { after, before, describe, it } from 'node:test';

import { launch, modelScreens, numberKeys, pageUrl, readWait } from './browser.mjs';

const files = resolve(import.meta.dirname, 'files');

let browser;
before(async () => {
    browser = await launch();
});
after(async () => {
    await browser?.close();
});

const windows = [
    { name: 'a phone upright', width: 390, height: 844, touch: true, upright: true },
    { name: 'a phone sideways', width: 844, height: 390, touch: true, sideways: true },
    { name: 'a phone sideways under a browser\'s bars', width: 844, height: 340, touch: true,
        sideways: true },
    { name: 'a tablet upright', width: 768, height: 1024, touch: false },
    { name: 'a desktop window', width: 1280, height: 800, touch: false },
];

async function pageIn(window) {
    const page = await browser.newPage();
    await page.emulate({
        viewport: { width: window.width, height: window.height, hasTouch: window.touch,
            isMobile: window.touch },
        userAgent: await browser.userAgent(),
    });
    await page.goto(pageUrl);
    await readWait(page, 1);
    return page;
}

// Where the screen's text stands, whether it and the key pad lie in the
// window's viewport (its size as set: a phone's browser may widen its own to
// the page), and whether the page must scroll sideways to show all.
function measure(page, { width, height }) {
    return page.evaluate((width, height) => {
        const screen = document.getElementById('screen');
        const range = document.createRange();
        range.selectNodeContents(screen);
        const lines = [...range.getClientRects()];
        const inView = (rect) => rect.left >= 0 && rect.top >= 0 && rect.right <= width + 0.01 &&
            rect.bottom <= height + 0.01;
        const box = (element) => element.getBoundingClientRect();
        const overlaps = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom &&
            b.top < a.bottom;
        const pad = document.getElementById('key-pad');
        // The keys shown: M and + stand only while routes may be blocked.
        const keys = pad.hidden ? [] : [...pad.querySelectorAll('button:not([hidden])')].map(box);
        const others = [...keys, box(document.getElementById('controls'))];
        return {
            font: parseFloat(getComputedStyle(screen).fontSize),
            rows: new Set(lines.map((line) => Math.round(line.top))).size,
            screenInView: lines.every(inView),
            clear: others.every((other) => lines.every((line) => !overlaps(line, other))),
            scrollsSideways: document.documentElement.scrollWidth > width,
            keys: keys.map((key) => ({ width: key.width, height: key.height, inView: inView(key) })),
            hint: getComputedStyle(document.getElementById('turn-hint')).display !== 'none'
                ? document.getElementById('turn-hint').textContent : null,
        };
    }, width, height);
}

describe('the page on every screen', { concurrency: 5 }, () => {
    for (const window of windows) {
        it(`${window.name} (${window.width} x ${window.height}) shows all the screen, as large ` +
            'as fits', async () => {
            const page = await pageIn(window);
            try {
                const shown = await measure(page, window);
                assert.equal(shown.rows, 25);
                assert.ok(shown.screenInView, 'a cell lies outside the viewport');
                assert.ok(shown.clear, 'the screen lies under the key pad or the controls');
                assert.equal(shown.scrollsSideways, false);
                // The font is the largest that fits: a twentieth larger,
                // some of the screen leaves the view or meets what is
                // beside it.
                await page.$eval('#screen', (screen, size) => {
                    screen.style.fontSize = `${size}px`;
                }, shown.font * 1.05);
                const larger = await measure(page, window);
                assert.ok(!larger.screenInView || !larger.clear || larger.scrollsSideways ||
                    larger.keys.some((key) => !key.inView),
                    `a font of ${shown.font * 1.05} px would fit too`);

                assert.equal(shown.hint, window.upright ? 'Telefondi koldeneninen ustaniz' : null);
                if (window.sideways) {
                    assert.ok(shown.font >= 11, `a font of ${shown.font} px`);
                    const pad = (keys) => {
                        assert.notEqual(keys.length, 0, 'no key pad');
                        for (const key of keys) {
                            assert.ok(key.inView, 'a key lies outside the viewport');
                            assert.ok(key.width >= 44 && key.height >= 44,
                                `a key of ${key.width} x ${key.height} px`);
                        }
                    };
                    pad(shown.keys);
                    // With blocked routes, a sixth row of M and +.
                    await page.$eval('#screen', (screen) => screen.style.removeProperty('font-size'));
                    await page.$eval('#blocked-routes', (box) => box.click());
                    await page.waitForFunction(() =>
                        document.getElementById('screen').dataset.runs === '2');
                    await page.evaluate(() => scrollTo(0, 0));
                    const blocked = await measure(page, window);
                    assert.equal(blocked.keys.length, shown.keys.length + 2);
                    pad(blocked.keys);
                    assert.ok(blocked.screenInView && blocked.clear && !blocked.scrollsSideways);
                }
            } finally {
                await page.close();
            }
        });
    }

    it('a narrow window on a desktop gives no hint to turn it', async () => {
        const narrow = { width: 390, height: 844, touch: false };
        const page = await pageIn(narrow);
        try {
            assert.equal((await measure(page, narrow)).hint, null);
        } finally {
            await page.close();
        }
    });
});

// WCAG's contrast of two colours given as CSS computes them, "rgb(r, g, b)".
function contrast(foreground, background) {
    const luminance = (colour) => {
        const [r, g, b] = colour.match(/\d+/g).slice(0, 3).map((part) => {
            const c = Number(part) / 255;
            return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const [light, dark] = [luminance(foreground), luminance(background)].sort((a, b) => b - a);
    return (light + 0.05) / (dark + 0.05);
}

describe('the colours', () => {
    it('every colour the screen writes in can be read: text 4.5:1, the frame 3:1', async () => {
        // The colours of every character of runs that show them all: the
        // practice with its wrong tries, an open problem, an entry too long.
        const models = [
            modelScreens([], { file: join(files, 'open.txt'), practice: true, answerPractice: true }),
            modelScreens([], { file: join(files, 'open.txt'), fill: ' ' }),
            modelScreens([...numberKeys(2, 2), ...'9999999', 'Backspace', 'Enter',
                ...numberKeys(5, 5, 5, 1, 2, 3, 4)], { fill: ' ' }),
        ];
        const used = new Map(); // colour: its characters
        for (const model of models) {
            for (const wait of model.waits) {
                wait.rows.forEach((row, y) => [...row].forEach((ch, x) => {
                    if (ch !== ' ') {
                        const colour = parseInt(wait.colours[y][x], 16);
                        used.set(colour, (used.get(colour) ?? new Set()).add(ch));
                    }
                }));
            }
        }
        // The frame's blue draws the frame alone.
        const Frame = 1;
        assert.deepEqual([...used.get(Frame)].sort(), ['+', '-', '│']);

        const page = await browser.newPage();
        try {
            await page.goto(pageUrl);
            await readWait(page, 1);
            const styles = await page.evaluate((colours) => {
                const screen = document.getElementById('screen');
                let behind = screen;
                while (getComputedStyle(behind).backgroundColor === 'rgba(0, 0, 0, 0)') {
                    behind = behind.parentElement;
                }
                const probe = document.createElement('span');
                screen.append(probe);
                const found = colours.map((colour) => {
                    probe.className = `c${colour}`;
                    return [colour, getComputedStyle(probe).color];
                });
                probe.remove();
                return { background: getComputedStyle(behind).backgroundColor, found };
            }, [...used.keys()]);
            for (const [colour, css] of styles.found) {
                const least = colour === Frame ? 3 : 4.5;
                const ratio = contrast(css, styles.background);
                assert.ok(ratio >= least, `colour ${colour} (${css}): ${ratio.toFixed(2)}:1`);
            }
        } finally {
            await page.close();
        }
    });
});
