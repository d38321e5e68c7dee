// The page in headless Chromium, and its screen held to the screen model's
// screens that page_screens prints for the same keys.
import { execFileSync, spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

const root = resolve(import.meta.dirname, '../..');
export const pagePath = resolve(root, process.env.TRANSPORT_PAGE ?? 'build-web/transport.html');
const screensBinary = resolve(root, process.env.PAGE_SCREENS ?? 'build/tests/web/page_screens');
export const pageUrl = pathToFileURL(pagePath).href;

const browsers = ['/usr/bin/chromium-headless-shell', '/usr/bin/chromium'];

export async function launch() {
    const executablePath = process.env.CHROMIUM ?? browsers.find((path) => existsSync(path));
    if (executablePath === undefined) {
        throw new Error('no headless Chromium: install chromium-headless-shell (make web-deps)');
    }
    // As root, Chromium runs only without its sandbox.
    return puppeteer.launch({ executablePath, args: ['--no-sandbox'], headless: 'shell' });
}

// The screen model at every key wait of the page's runs on these keys
// (page_screens.cpp says what fill and after do).
// The options as the page's controls give them: file (a problem file's
// path), practice, firstPlan (the rule's word), max (the largest profit),
// blockedRoutes, answerPractice, save (where the entered problem goes as
// --save writes it).
export function modelScreens(keys, { fill, after = [], file, practice, firstPlan, max,
    blockedRoutes,
    answerPractice, save } = {}) {
    const args = [...keys];
    if (fill !== undefined) {
        args.push('--fill', fill);
    }
    if (file !== undefined) {
        args.push('--file', file);
    }
    if (practice) {
        args.push('--practice');
    }
    if (blockedRoutes) {
        args.push('--blocked-routes');
    }
    if (answerPractice) {
        args.push('--answer-practice');
    }
    if (firstPlan !== undefined) {
        args.push('--first-plan', firstPlan);
    }
    if (max) {
        args.push('--max');
    }
    if (save !== undefined) {
        args.push('--save', save);
    }
    args.push('--after', ...after);
    return JSON.parse(execFileSync(screensBinary, args, { maxBuffer: 1 << 30 }));
}

// Opens the page with every request recorded, so that a test can see that
// nothing but the page itself is fetched.
export async function openPage(browser) {
    const page = await browser.newPage();
    const requests = [];
    page.on('request', (request) => requests.push(request.url()));
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(pageUrl);
    return { page, requests, errors };
}

// Waits until the page has started its run number n (1 the one it opens
// with; each control that starts a run adds one), whose waits count from 1.
export function waitForRun(page, n) {
    return page.waitForFunction((n) => document.getElementById('screen').dataset.runs === String(n),
        { timeout: 10000 }, n);
}

// Waits until the page waits for a key at its wait number n (1 the first),
// then reads every cell's character and colour, the cursor and row 1's
// announcement.
export function readWait(page, n) {
    return page.evaluate(
        (n) =>
            new Promise((answer) => {
                const screen = document.getElementById('screen');
                const at = () => Number(screen.dataset.keyWaits);
                const ready = () => at() === n && screen.dataset.waiting === 'true';
                // Each cell's colour is the class of the element its
                // character is in, however the page groups the cells; the
                // line breaks between rows are no cells.
                const read = () => {
                    let colours = '';
                    const cursor = [];
                    let cells = 0;
                    const walker = document.createTreeWalker(screen, NodeFilter.SHOW_TEXT);
                    for (let node = walker.nextNode(); node !== null; node = walker.nextNode()) {
                        const element = node.parentElement;
                        const colour = /(?:^| )c(\d+)(?: |$)/.exec(element.className);
                        const marked = element.classList.contains('cursor');
                        for (const ch of node.data) {
                            if (ch === '\n') {
                                continue;
                            }
                            colours += colour === null ? '?' : Number(colour[1]).toString(16);
                            if (marked) {
                                cursor.push(cells);
                            }
                            ++cells;
                        }
                    }
                    answer({
                        text: screen.textContent,
                        colours,
                        cursor,
                        cells,
                        announced: document.getElementById('row-one').textContent,
                    });
                };
                if (ready() || at() > n) {
                    return ready() ? read() : answer({ past: at() });
                }
                const timer = setTimeout(() => {
                    observer.disconnect();
                    answer({ timedOut: at(), waiting: screen.dataset.waiting });
                }, 10000);
                const observer = new MutationObserver(() => {
                    if (ready() || at() > n) {
                        observer.disconnect();
                        clearTimeout(timer);
                        ready() ? read() : answer({ past: at() });
                    }
                });
                observer.observe(screen, { attributes: true });
            }),
        n,
    );
}

// What differs between the page's screen at wait n and the model's: empty
// when nothing does.
export function differences(shown, model, n) {
    if (shown.past !== undefined) {
        return [`wait ${n}: the page went on to wait ${shown.past} without waiting at ${n}`];
    }
    if (shown.timedOut !== undefined) {
        return [`wait ${n}: the page never waited there (at wait ${shown.timedOut}, ` +
            `waiting ${shown.waiting})`];
    }
    const found = [];
    const rows = shown.text.split('\n');
    if (rows.length !== model.rows.length || shown.cells !== 80 * 25) {
        found.push(`wait ${n}: the page has ${rows.length} rows and ${shown.cells} cells`);
    }
    model.rows.forEach((row, y) => {
        const colours = shown.colours.slice(80 * y, 80 * (y + 1));
        if (rows[y] !== row) {
            found.push(`wait ${n}: row ${y + 1} differs\n  page:  |${rows[y]}|\n  model: |${row}|`);
        }
        if (colours !== model.colours[y]) {
            found.push(`wait ${n}: the colours of row ${y + 1} differ\n` +
                `  page:  |${colours}|\n  model: |${model.colours[y]}|`);
        }
    });
    const [x, y] = model.cursor;
    const cursor = (y - 1) * 80 + Math.min(x, 80) - 1;
    if (shown.cursor.length !== 1 || shown.cursor[0] !== cursor) {
        found.push(`wait ${n}: the cursor marks cells [${shown.cursor}], the model's is ${cursor} ` +
            `(column ${x}, row ${y})`);
    }
    if (shown.announced !== model.rows[0].trimEnd()) {
        found.push(`wait ${n}: row 1 is announced as |${shown.announced}|`);
    }
    return found;
}

// Types the keys one at a time (by type, pressed on the keyboard unless
// told) and holds the page to the model at every wait; throws with the
// wait's number and the differing rows.
export async function typeAndCompare(page, model, type = (key) => page.keyboard.press(key)) {
    const check = async (n) => {
        const found = differences(await readWait(page, n), model.waits[n - 1], n);
        if (found.length > 0) {
            throw new Error(found.join('\n'));
        }
    };
    await check(1);
    for (let k = 0; k < model.keys.length; ++k) {
        await type(model.keys[k]);
        await check(model.waitAfter[k]);
    }
    return model.waits.length;
}

// The keys that type a number and end it with Enter.
export function numberKeys(...values) {
    return values.flatMap((value) => [...String(value), 'Enter']);
}

// The program native: transport with these arguments, run in folder, its
// standard output as bytes, its standard error as text and its status.
export function runProgram(args, folder = root) {
    const program = resolve(root, process.env.TRANSPORT ?? 'build/transport');
    const result = spawnSync(program, args, { cwd: folder, maxBuffer: 1 << 30 });
    return { stdout: result.stdout, stderr: result.stderr.toString(), status: result.status };
}

// Downloads of the page's browser context go to a folder of their own;
// downloaded(name) waits for the whole file and gives its bytes.
export async function catchDownloads(page, context) {
    const folder = mkdtempSync(join(tmpdir(), 'transport-downloads-'));
    const session = await page.createCDPSession();
    const names = new Map(); // guid: suggested name
    const arrived = new Map(); // name: the bytes of each download not taken yet
    const waiting = new Map(); // name: who waits for one
    session.on('Browser.downloadWillBegin', ({ guid, suggestedFilename }) => {
        names.set(guid, suggestedFilename);
    });
    // The events of every context come to every session.
    session.on('Browser.downloadProgress', ({ guid, state }) => {
        if (state !== 'completed' || !existsSync(join(folder, guid))) {
            return;
        }
        const name = names.get(guid);
        const bytes = readFileSync(join(folder, guid));
        const next = waiting.get(name)?.shift();
        if (next !== undefined) {
            next(bytes);
        } else {
            arrived.set(name, [...(arrived.get(name) ?? []), bytes]);
        }
    });
    await session.send('Browser.setDownloadBehavior',
        { behavior: 'allowAndName', downloadPath: folder, eventsEnabled: true,
            browserContextId: context.id });
    return {
        downloaded(name) {
            const bytes = arrived.get(name)?.shift();
            if (bytes !== undefined) {
                return Promise.resolve(bytes);
            }
            return new Promise((answer, fail) => {
                const timer = setTimeout(() => fail(new Error(`no download called ${name}`)), 10000);
                waiting.set(name, [...(waiting.get(name) ?? []), (got) => {
                    clearTimeout(timer);
                    answer(got);
                }]);
            });
        },
        remove() {
            rmSync(folder, { recursive: true, force: true });
        },
    };
}
