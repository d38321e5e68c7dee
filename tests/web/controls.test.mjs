// The page's controls in a real browser: each one does what the command
// line does, held to the native program: a problem file opened is the run of
// transport FILE, the downloads are the bytes of --save and --solution, the
// practice and the first plan's rules are those of --practice and
// --first-plan, and the key pad's keys are typed keys.
import assert from 'node:assert/strict';
import { readFileSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { after, before, describe, it } from 'node:test';

import { catchDownloads, differences, launch, modelScreens, numberKeys, openPage, pageUrl,
    readWait, runProgram, typeAndCompare, waitForRun } from './browser.mjs';

const files = resolve(import.meta.dirname, 'files');
const threeByThree = resolve(import.meta.dirname, '../../examples/three-by-three.txt');
const openProblem = join(files, 'open.txt');
const blockedProblem = join(files, 'blocked.txt');
const badProblem = join(files, 'bad.txt');
const profits = join(files, 'profits.txt');
const rules = ['row-minimum', 'north-west', 'least-cost', 'vogel'];
const maximumRules = [['row-maximum', 'zhol maksimumi adisi'],
    ['north-west', 'soltustik-batis burish adisi'], ['largest-profit', 'en ulken paida adisi'],
    ['vogel', 'Fogel adisi']];

let browser;
let scratch;
before(async () => {
    browser = await launch();
    scratch = mkdtempSync(join(tmpdir(), 'transport-controls-'));
});
after(async () => {
    await browser?.close();
    rmSync(scratch, { recursive: true, force: true });
});

// A page opened for a test, closed after it however it ends.
async function withPage(test) {
    // A context of its own, so that its downloads are its own.
    const context = await browser.createBrowserContext();
    const opened = await openPage(context);
    const downloads = await catchDownloads(opened.page, context);
    try {
        await readWait(opened.page, 1);
        await test(opened.page, downloads);
        assert.deepEqual(opened.errors, []);
    } finally {
        downloads.remove();
        await context.close();
    }
}

// Opens the file through the page's control, as a user picks it.
async function openFile(page, path) {
    const input = await page.$('#file-input');
    await input.uploadFile(path);
}

async function choose(page, selector, value) {
    await page.select(selector, value);
}

async function compareWait(page, model, n) {
    const found = differences(await readWait(page, n), model.waits[n - 1], n);
    assert.deepEqual(found, []);
}

const disabled = (page, selector) => page.$eval(selector, (control) => control.disabled);

describe('the controls', { concurrency: 4 }, () => {
    it('names every control in the program\'s language, with an English title', () =>
        withPage(async (page) => {
            const controls = await page.$$eval('#controls button, #controls label, #controls select',
                (all) => all.map((control) => [control.id || control.textContent.trim(),
                    control.textContent.trim(), control.title]));
            const named = Object.fromEntries(controls.map(([id, text, title]) => [id, [text, title]]));
            assert.deepEqual(named['open-file'], ['Esepti faildan ashu', 'Open a problem from a file']);
            assert.deepEqual(named['save-problem'], ['Esepti saktau', 'Save the entered problem']);
            assert.deepEqual(named['Bastapki zhospar'], ['Bastapki zhospar', "The first plan's rule"]);
            assert.deepEqual(named.Zhattigu, ['Zhattigu', 'Practice']);
            assert.deepEqual(named['Zhabik bagittar'], ['Zhabik bagittar', 'Blocked routes']);
            assert.deepEqual(named.Maksimum, ['Maksimum', 'The largest profit: the numbers are profits']);
            assert.deepEqual(named['download-solution'],
                ['Sheshimdi zhukteu', 'The worked solution of the entered problem as a download']);
            assert.deepEqual(named['new-problem'], ['Zhana esep', 'A new problem']);
            // Each rule under its name in the table of names, as the worked
            // solution names it.
            const options = await page.$$eval('#first-plan option',
                (all) => all.map((option) => [option.value, option.textContent]));
            assert.deepEqual(options, [['row-minimum', 'zhol minimumi adisi'],
                ['north-west', 'soltustik-batis burish adisi'], ['least-cost', 'en kishi kun adisi'],
                ['vogel', 'Fogel adisi']]);
            for (const [word, name] of options) {
                const solution = runProgram(['--solution', threeByThree, '--first-plan', word]);
                assert.match(solution.stdout.toString(), new RegExp(`Bastapki zhospar: ${name}`));
            }
            // Nothing to save or to solve before a problem is entered.
            assert.equal(await disabled(page, '#save-problem'), true);
            assert.equal(await disabled(page, '#download-solution'), true);
        }));

    it('a problem file opened gives the run of transport FILE, screen for screen', () =>
        withPage(async (page) => {
            await page.keyboard.press('3');
            await openFile(page, threeByThree);
            await waitForRun(page, 2);
            await typeAndCompare(page, modelScreens([], { file: threeByThree, fill: ' ',
                after: ['x', '2', 'Enter'] }));
            assert.equal(await page.$eval('#file-fault', (fault) => fault.textContent), '');
        }));

    it('a file with M opened ticks Zhabik bagittar and gives the run of transport FILE', () =>
        withPage(async (page) => {
            assert.equal(await page.$eval('#blocked-routes', (box) => box.checked), false);
            await openFile(page, blockedProblem);
            await waitForRun(page, 2);
            assert.equal(await page.$eval('#blocked-routes', (box) => box.checked), true);
            // The next run, typed, takes M as the file's did.
            await typeAndCompare(page, modelScreens([], { file: blockedProblem, fill: ' ',
                after: ['x', '2', 'Enter', '2', 'Enter', ...'10'.split(''), 'Enter', '5', 'Enter',
                    '5', 'Enter', '5', 'Enter', '5', 'Enter', 'm', 'Enter'] }));
        }));

    it('Zhabik bagittar runs with --blocked-routes, and the key pad has M and + only then', () =>
        withPage(async (page) => {
            const shown = () => page.$$eval('#key-pad .blocked-route-key',
                (keys) => keys.map((key) => [key.dataset.key, !key.hidden]));
            await page.click('#key-pad-toggle');
            assert.deepEqual(await shown(), [['M', false], ['+', false]]);
            await page.click('#blocked-routes');
            await waitForRun(page, 2);
            assert.deepEqual(await shown(), [['M', true], ['+', true]]);
            const keys = [...numberKeys(2, 2, 30, 20, 25, 25), 'M', 'Enter', ...numberKeys(4, 6),
                'ArrowRight', 'm', 'Enter'];
            const model = modelScreens(keys, { blockedRoutes: true, fill: ' ' });
            await typeAndCompare(page, model, (key) => (key === 'M'
                ? page.click('#key-pad button[data-key="M"]') : page.keyboard.press(key)));
            // The problem entered holds M: the run again is of that problem
            // as it is, which keeps the box ticked; a new problem need not.
            await page.click('#blocked-routes');
            await waitForRun(page, 3);
            assert.equal(await page.$eval('#blocked-routes', (box) => box.checked), true);
            assert.deepEqual(await shown(), [['M', true], ['+', true]]);
            await page.click('#new-problem');
            await waitForRun(page, 4);
            await page.click('#blocked-routes');
            await waitForRun(page, 5);
            assert.deepEqual(await shown(), [['M', false], ['+', false]]);
        }));

    it('practice with blocked routes takes answers with M from the key pad', () =>
        withPage(async (page) => {
            await page.click('#practice');
            await waitForRun(page, 2);
            await openFile(page, blockedProblem);
            await waitForRun(page, 3);
            await page.click('#key-pad-toggle');
            const model = modelScreens([], { file: blockedProblem, practice: true,
                answerPractice: true, after: ['x'] });
            assert.ok(model.keys.includes('M'));
            await typeAndCompare(page, model, (key) => (key === 'M' || key === '+'
                ? page.click(`#key-pad button[data-key="${key}"]`) : page.keyboard.press(key)));
        }));

    it('a bad file shows the one line transport FILE writes, and the run goes on', () =>
        withPage(async (page) => {
            const keys = numberKeys(2, 2, 10);
            const model = modelScreens([...keys, ...numberKeys(20, 15, 15, 1, 2, 3, 4)],
                { fill: ' ' });
            for (let k = 0; k < keys.length; ++k) {
                await page.keyboard.press(keys[k]);
                await compareWait(page, model, model.waitAfter[k]);
            }
            await openFile(page, badProblem);
            const native = runProgram(['bad.txt'], files);
            assert.equal(native.status, 2);
            await page.waitForFunction(() => document.getElementById('file-fault').textContent !== '');
            assert.equal(await page.$eval('#file-fault', (fault) => fault.textContent),
                native.stderr.trimEnd());
            assert.equal(native.stderr.split('\n').length, 2);
            assert.equal(await page.$eval('#screen', (screen) => screen.dataset.runs), '1');
            // The keys go on into the run in progress, screen for screen.
            await compareWait(page, model, model.waitAfter[keys.length - 1]);
            for (let k = keys.length; k < model.keys.length; ++k) {
                await page.keyboard.press(model.keys[k]);
                await compareWait(page, model, model.waitAfter[k]);
            }
        }));

    it('keys typed after the format menu and a cancelled file dialog go to the program', () =>
        withPage(async (page) => {
            const model = modelScreens(numberKeys(2, 3, 30));
            const typeFrom = async (first, last) => {
                for (let k = first; k < last; ++k) {
                    await page.keyboard.press(model.keys[k]);
                    await compareWait(page, model, model.waitAfter[k]);
                }
            };
            await typeFrom(0, 2);
            await page.focus('#solution-format');
            await choose(page, '#solution-format', '1');
            await typeFrom(2, 4);
            const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#open-file')]);
            await chooser.cancel();
            // Enter among them, which on the control would open the dialog
            // again.
            await typeFrom(4, model.keys.length);
            assert.equal(await page.evaluate(() => document.activeElement.id), 'screen');
        }));

    it('the saved problem is the bytes --save writes, offered until the next entry begins', () =>
        withPage(async (page, downloads) => {
            const keys = numberKeys(3, 3, 50, 20, 10, 20, 40, 20, 1, 1, 6, 5, 8, 8, 8, 2, 8);
            const saved = join(scratch, 'typed.txt');
            modelScreens(keys, { save: saved });
            for (const key of keys.slice(0, -1)) {
                await page.keyboard.press(key);
            }
            assert.equal(await disabled(page, '#save-problem'), true);
            await page.keyboard.press('Enter');
            await page.waitForFunction(() => !document.getElementById('save-problem').disabled);
            await page.click('#save-problem');
            assert.deepEqual(await downloads.downloaded('esep.txt'), readFileSync(saved));

            // A new run: the problem is still offered until its entry begins.
            await page.click('#new-problem');
            await waitForRun(page, 2);
            await readWait(page, 1);
            assert.equal(await disabled(page, '#save-problem'), false);
            await page.click('#save-problem');
            assert.deepEqual(await downloads.downloaded('esep.txt'), readFileSync(saved));
            await page.keyboard.press('2');
            await page.waitForFunction(() => document.getElementById('save-problem').disabled);
            assert.equal(await disabled(page, '#download-solution'), true);

            // A file's problem is saved under the file's name.
            await openFile(page, openProblem);
            await waitForRun(page, 3);
            await page.waitForFunction(() => !document.getElementById('save-problem').disabled);
            await page.click('#save-problem');
            const fromFile = join(scratch, 'from-file.txt');
            modelScreens([], { file: openProblem, save: fromFile });
            assert.deepEqual(await downloads.downloaded('open.txt'), readFileSync(fromFile));
        }));

    // A page of its own for each rule, as the browser lets a page make only
    // so many downloads.
    for (const rule of rules) {
        it(`each worked solution is the bytes --solution writes, by ${rule}`, () =>
            withPage(async (page, downloads) => {
                const formats = await page.$$eval('#solution-format option', (all) =>
                    all.map((option) => [option.value, option.textContent, option.dataset.extension]));
                assert.deepEqual(formats.map(([, word]) => word), ['text', 'markdown', 'html']);
                await openFile(page, openProblem);
                await waitForRun(page, 2);
                await page.waitForFunction(() => !document.getElementById('download-solution').disabled);
                if (rule !== 'row-minimum') {
                    // A new run with the rule; the problem is offered still.
                    await choose(page, '#first-plan', rule);
                    await waitForRun(page, 3);
                }
                for (const [value, word, extension] of formats) {
                    await choose(page, '#solution-format', value);
                    await page.click('#download-solution');
                    const expected = runProgram(['--solution', 'open.txt', '--format', word,
                        '--first-plan', rule], files);
                    assert.equal(expected.status, 0);
                    assert.deepEqual(await downloads.downloaded(`open-sheshim.${extension}`),
                        expected.stdout, `${rule}, ${word}`);
                }
                // Written while the run waited (the file's, with the rule
                // chosen), the solutions leave it as it was.
                await typeAndCompare(page, modelScreens([], { file: openProblem, firstPlan: rule,
                    fill: ' ' }));
            }));
    }

    for (const rule of rules) {
        it(`the first plan by ${rule} gives the run of --first-plan ${rule}`, () =>
            withPage(async (page) => {
                await choose(page, '#first-plan', rule);
                await waitForRun(page, 2);
                await typeAndCompare(page, modelScreens(
                    numberKeys(3, 4, 30, 45, 25, 20, 30, 25, 15, 8, 6, 10, 9, 9, 12, 13, 7, 14, 9, 16, 5),
                    { firstPlan: rule, fill: ' ', after: ['x', '2', 'Enter'] }));
            }));
    }

    const ruleOptions = (page) => page.$$eval('#first-plan option',
        (all) => all.map((option) => [option.value, option.textContent]));

    it('Maksimum ticked offers the rules of the largest profit and gives the run of --max', () =>
        withPage(async (page) => {
            await page.click('#maximum');
            await waitForRun(page, 2);
            assert.deepEqual(await ruleOptions(page), maximumRules);
            for (const [word, name] of maximumRules) {
                const solution = runProgram(['--solution', '--max', threeByThree, '--first-plan', word]);
                assert.equal(solution.status, 0);
                assert.match(solution.stdout.toString(), new RegExp(`Bastapki zhospar: ${name}`));
            }
            await choose(page, '#first-plan', 'largest-profit');
            await waitForRun(page, 3);
            await typeAndCompare(page, modelScreens(
                numberKeys(3, 4, 30, 45, 25, 20, 30, 25, 15, 8, 6, 10, 9, 9, 12, 13, 7, 14, 9, 16, 5),
                { firstPlan: 'largest-profit', max: true, fill: ' ', after: ['x', '2', 'Enter'] }));
            // Unticked, the same place offers the rule of the least cost.
            await page.click('#maximum');
            await waitForRun(page, 4);
            assert.equal(await page.$eval('#first-plan', (menu) => menu.value), 'least-cost');
            assert.deepEqual((await ruleOptions(page)).map(([word]) => word), rules);
        }));

    it('a file beginning with max ticks Maksimum: the run and the solution of transport FILE', () =>
        withPage(async (page, downloads) => {
            await openFile(page, profits);
            await waitForRun(page, 2);
            assert.equal(await page.$eval('#maximum', (box) => box.checked), true);
            assert.deepEqual(await ruleOptions(page), maximumRules);
            await page.waitForFunction(() => !document.getElementById('download-solution').disabled);
            await choose(page, '#solution-format', '0');
            await page.click('#download-solution');
            const expected = runProgram(['--solution', 'profits.txt'], files);
            assert.equal(expected.status, 0);
            assert.deepEqual(await downloads.downloaded('profits-sheshim.txt'), expected.stdout);
            await typeAndCompare(page, modelScreens([], { file: profits, fill: ' ' }));
        }));

    it('practice of the largest profit with a wrong try at each kind of question', () =>
        withPage(async (page) => {
            await page.click('#practice');
            await waitForRun(page, 2);
            await openFile(page, profits);
            await waitForRun(page, 3);
            const model = modelScreens([], { file: profits, practice: true, answerPractice: true,
                after: ['x'] });
            assert.ok(model.keys.includes('T'));
            await typeAndCompare(page, model);
        }));

    it('a choice that starts a run keeps the problem opened; a new problem is typed', () =>
        withPage(async (page) => {
            await openFile(page, threeByThree);
            await waitForRun(page, 2);
            await choose(page, '#first-plan', 'vogel');
            await waitForRun(page, 3);
            // To its end, and a problem half typed in the run after it.
            await typeAndCompare(page, modelScreens([], { file: threeByThree, firstPlan: 'vogel',
                fill: ' ', after: ['x', '3', 'Enter'] }));
            await page.click('#practice');
            await waitForRun(page, 4);
            await typeAndCompare(page, modelScreens([], { file: threeByThree, practice: true,
                firstPlan: 'vogel', answerPractice: true, after: ['x'] }));
            await page.click('#new-problem');
            await waitForRun(page, 5);
            await typeAndCompare(page, modelScreens(numberKeys(2, 2), { practice: true,
                firstPlan: 'vogel' }));
            await choose(page, '#first-plan', 'least-cost');
            await waitForRun(page, 6);
            await typeAndCompare(page, modelScreens(['3'], { firstPlan: 'least-cost', practice: true }));
        }));

    it('practice with a wrong try at each kind of question is transport --practice FILE', () =>
        withPage(async (page) => {
            await page.click('#practice');
            await waitForRun(page, 2);
            await openFile(page, threeByThree);
            await waitForRun(page, 3);
            const model = modelScreens([], { file: threeByThree, practice: true, answerPractice: true,
                after: ['x', '3', 'Enter'] });
            assert.ok(model.keys.includes('T'));
            await typeAndCompare(page, model);
        }));

    it('practice under Vogel\'s rule from an open problem is transport --practice --first-plan', () =>
        withPage(async (page) => {
            await choose(page, '#first-plan', 'vogel');
            await waitForRun(page, 2);
            await page.click('#practice');
            await waitForRun(page, 3);
            await openFile(page, openProblem);
            await waitForRun(page, 4);
            await typeAndCompare(page, modelScreens([], { file: openProblem, practice: true,
                firstPlan: 'vogel', answerPractice: true, after: ['x'] }));
        }));
});

describe('the key pad', { concurrency: 2 }, () => {
    it('is there on a touch screen and sends the keys typed keys send', async () => {
        const page = await browser.newPage();
        try {
            await page.emulate({ viewport: { width: 900, height: 1200, hasTouch: true, isMobile: true },
                userAgent: await browser.userAgent() });
            await page.goto(pageUrl);
            await readWait(page, 1);
            assert.equal(await page.evaluate(() => window.matchMedia('(pointer: coarse)').matches), true);
            assert.equal(await page.$eval('#key-pad', (pad) => pad.hidden), false);
            const keys = [...numberKeys(2, 2, 10), 'Backspace', '1', '2', 'Enter',
                ...numberKeys(30, 15), '-', 'ArrowLeft', ...numberKeys(1, 2, 3, 4)];
            const model = modelScreens(keys, { fill: 'Enter', after: ['Enter', 'ArrowUp', 'ArrowDown',
                'ArrowRight', 'T', '?', '2', 'Enter'] });
            await typeAndCompare(page, model, (key) => page.tap(`#key-pad button[data-key="${key}"]`));
        } finally {
            await page.close();
        }
    });

    it('comes on the toggle elsewhere, and its keys are typed keys', () =>
        withPage(async (page) => {
            assert.equal(await page.$eval('#key-pad', (pad) => pad.hidden), true);
            await page.click('#key-pad-toggle');
            assert.equal(await page.$eval('#key-pad', (pad) => pad.hidden), false);
            assert.equal(await page.$eval('#key-pad-toggle', (toggle) => toggle.ariaPressed), 'true');
            const keys = [...numberKeys(3, 2, 7, 8, 9), '-', ...numberKeys(5, 10, 14),
                ...numberKeys(1, 2, 3, 4, 5, 6)];
            const model = modelScreens(keys, { fill: 'Enter', after: ['?', 'T', 'Enter'] });
            await typeAndCompare(page, model, (key) => page.click(`#key-pad button[data-key="${key}"]`));
            // The screen keeps the focus, so the keyboard goes on too.
            assert.equal(await page.evaluate(() => document.activeElement.id), 'screen');
        }));
});
