// The problem corrected in the page's form, and the earlier tables looked
// back at: held to the native program. A problem solved from the form is
// the run of transport FILE of that problem; an earlier table is the
// screen the program showed at that table's last key wait.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { after, before, describe, it } from 'node:test';

import { differences, launch, modelScreens, numberKeys, openPage, readWait, typeAndCompare,
    waitForRun } from './browser.mjs';

const threeByThree = resolve(import.meta.dirname, '../../examples/three-by-three.txt');
const blockedProblem = resolve(import.meta.dirname, 'files/blocked.txt');
const vnu = resolve(import.meta.dirname, 'node_modules/vnu-jar/build/dist/vnu.jar');

let browser;
let scratch;
before(async () => {
    browser = await launch();
    scratch = mkdtempSync(join(tmpdir(), 'transport-edits-'));
});
after(async () => {
    await browser?.close();
    rmSync(scratch, { recursive: true, force: true });
});

async function withPage(test) {
    const { page, errors } = await openPage(browser);
    try {
        await readWait(page, 1);
        await test(page);
        assert.deepEqual(errors, []);
    } finally {
        await page.close();
    }
}

// A problem file of these values, written for the native program.
function problemFile(name, values) {
    const path = join(scratch, name);
    writeFileSync(path, `${values.join(' ')}\n`);
    return path;
}

const formShown = (page) => page.$eval('#problem-form', (form) => !form.hidden);
const runs = (page) => page.$eval('#screen', (screen) => Number(screen.dataset.runs));

// The form's fields as a screen reader finds them: the text of each one's
// label, and its value.
function formFields(page) {
    return page.$$eval('#form-fields input, #form-fields select', (controls) =>
        controls.map((control) => [control.labels[0]?.textContent,
            control.type === 'checkbox' ? control.checked : control.value]));
}

async function setField(page, label, value) {
    const selector = `#form-fields [name="${label}"]`;
    await page.$eval(selector, (field) => field.select());
    await page.type(selector, value);
}

// The values of a problem in the order of the entry.
const typedProblem = [2, 3, 30, 45, 10, 20, 15, 4, 2, 7, 3, 6, 1];
const labels = ['Na', 'Nb', 'A1', 'A2', 'B1', 'B2', 'B3', 'A1-B1', 'A1-B2', 'A1-B3', 'A2-B1',
    'A2-B2', 'A2-B3'];

describe('the form of the problem', { concurrency: 4 }, () => {
    it('filled with the problem typed, one cost changed and solved: transport FILE of it', () =>
        withPage(async (page) => {
            const typed = modelScreens(numberKeys(...typedProblem), { fill: ' ' });
            await typeAndCompare(page, typed);
            await page.click('#edit-problem');
            assert.equal(await formShown(page), true);
            assert.deepEqual(await formFields(page), [['Maksimum', false],
                ...labels.map((label, k) => [label, String(typedProblem[k])])]);
            assert.equal(await page.$eval('#form-fields [name="A2-B3"]', (input) => input.inputMode),
                'numeric');
            await setField(page, 'A2-B3', '9');
            await page.click('#form-solve');
            await waitForRun(page, 2);
            assert.equal(await formShown(page), false);
            const changed = [...typedProblem];
            changed[12] = 9;
            await typeAndCompare(page, modelScreens([],
                { file: problemFile('changed.txt', changed), fill: ' ', after: ['x'] }));
        }));

    it('a bad value is named by its field and the form stays; Escape changes nothing', () =>
        withPage(async (page) => {
            const model = modelScreens([], { file: threeByThree, fill: ' ' });
            const input = await page.$('#file-input');
            await input.uploadFile(threeByThree);
            await waitForRun(page, 2);
            await readWait(page, 1);
            await page.click('#edit-problem');
            await setField(page, 'A2-B3', '12345');
            await page.click('#form-solve');
            assert.equal(await page.$eval('#form-fault', (fault) => fault.textContent),
                'A2-B3: expected a cost of 0 to 9999 or M');
            assert.equal(await formShown(page), true);
            assert.equal(await page.evaluate(() => document.activeElement.name), 'A2-B3');
            // Emptied, it is told all the same.
            await setField(page, 'B1', '');
            await page.keyboard.press('Backspace');
            await page.click('#form-solve');
            assert.equal(await page.$eval('#form-fault', (fault) => fault.textContent),
                'B1: expected a demand of 0 to 999999');
            assert.equal(await runs(page), 2);

            // The page's keys do not reach the run while the form is open.
            await page.focus('#screen');
            await page.keyboard.press('5');
            await page.keyboard.press('Escape');
            assert.equal(await formShown(page), false);
            assert.equal(await runs(page), 2);
            assert.equal(await page.evaluate(() => document.activeElement.id), 'screen');
            // The run goes on from where it stood, the form's values gone.
            await typeAndCompare(page, model);
            await page.click('#edit-problem');
            assert.equal((await formFields(page)).find(([label]) => label === 'A2-B3')[1], '8');
            await page.click('#form-cancel');
            assert.equal(await formShown(page), false);
        }));

    it('with the keyboard alone: a count grown keeps the values that still have a place', () =>
        withPage(async (page) => {
            await typeAndCompare(page, modelScreens(numberKeys(2, 2, 10, 20, 15, 15, 1, 2, 3, 4),
                { fill: ' ' }));
            await page.focus('#edit-problem');
            await page.keyboard.press('Enter');
            assert.equal(await page.evaluate(() => document.activeElement.name), 'Maksimum');
            await page.keyboard.press('Tab');
            await page.keyboard.press('ArrowDown');
            assert.deepEqual(await formFields(page), [['Maksimum', false], ['Na', '3'], ['Nb', '2'], ['A1', '10'],
                ['A2', '20'], ['A3', ''], ['B1', '15'], ['B2', '15'], ['A1-B1', '1'], ['A1-B2', '2'],
                ['A2-B1', '3'], ['A2-B2', '4'], ['A3-B1', ''], ['A3-B2', '']]);
            // Tab from field to field, typing over what a field holds.
            const typeInto = async (label, value) => {
                while (await page.evaluate(() => document.activeElement.name) !== label) {
                    await page.keyboard.press('Tab');
                }
                await page.keyboard.type(value);
            };
            await typeInto('A3', '5');
            await typeInto('B2', '25');
            await typeInto('A3-B1', '7');
            await typeInto('A3-B2', '8');
            await page.keyboard.press('Enter');
            await waitForRun(page, 2);
            await typeAndCompare(page, modelScreens([], { file: problemFile('grown.txt',
                [3, 2, 10, 20, 5, 15, 25, 1, 2, 3, 4, 7, 8]), fill: ' ' }));

            // Shrunk, the fields beyond go.
            await page.click('#edit-problem');
            await page.select('#form-fields [name="Na"]', '2');
            assert.deepEqual((await formFields(page)).map(([label]) => label),
                ['Maksimum', 'Na', 'Nb', 'A1', 'A2', 'B1', 'B2', 'A1-B1', 'A1-B2', 'A2-B1', 'A2-B2']);
            await page.keyboard.press('Escape');
        }));

    it('the problem\'s Maksimum ticked in the form: transport FILE of a problem of profits', () =>
        withPage(async (page) => {
            await typeAndCompare(page, modelScreens(numberKeys(...typedProblem), { fill: ' ' }));
            await page.click('#edit-problem');
            await page.click('#form-fields [name="Maksimum"]');
            await page.click('#form-solve');
            await waitForRun(page, 2);
            assert.equal(await page.$eval('#maximum', (box) => box.checked), true);
            const profits = join(scratch, 'profits.txt');
            writeFileSync(profits, `max\n${typedProblem.join(' ')}\n`);
            await typeAndCompare(page, modelScreens([], { file: profits, fill: ' ' }));
            // The form has the problem's sense, and takes it back.
            await page.click('#edit-problem');
            assert.deepEqual((await formFields(page))[0], ['Maksimum', true]);
            await page.click('#form-fields [name="Maksimum"]');
            await page.click('#form-solve');
            await waitForRun(page, 3);
            assert.equal(await page.$eval('#maximum', (box) => box.checked), false);
            await typeAndCompare(page, modelScreens([], { file: problemFile('costs.txt', typedProblem),
                fill: ' ' }));
        }));

    it('with blocked routes: Zhabik bagittar stays ticked while the problem holds M', () =>
        withPage(async (page) => {
            const ticked = () => page.$eval('#blocked-routes', (box) => box.checked);
            const input = await page.$('#file-input');
            await input.uploadFile(blockedProblem);
            await waitForRun(page, 2);
            await readWait(page, 1);
            await page.$eval('#blocked-routes', (box) => box.click());
            await waitForRun(page, 3);
            assert.equal(await ticked(), true);
            await typeAndCompare(page, modelScreens([], { file: blockedProblem }));

            // The form takes M in a cost, and turns an M into a number.
            await page.click('#edit-problem');
            const field = (label) => page.$eval(`#form-fields [name="${label}"]`,
                (input) => [input.value, input.inputMode]);
            assert.deepEqual(await field('A1-B3'), ['M', 'text']);
            assert.deepEqual(await field('A2-B1'), ['M', 'text']);
            assert.deepEqual(await field('A1'), ['50', 'numeric']);
            await setField(page, 'A1-B3', 'MM');
            await page.click('#form-solve');
            assert.equal(await page.$eval('#form-fault', (fault) => fault.textContent),
                'A1-B3: expected a cost of 0 to 9999 or M');
            await setField(page, 'A1-B3', '6');
            await setField(page, 'A2-B1', '5');
            await page.click('#form-solve');
            await waitForRun(page, 4);
            const numbers = problemFile('numbers.txt', [3, 3, 50, 20, 10, 20, 40, 20, 1, 1, 6, 5, 8, 8,
                8, 2, 8]);
            await typeAndCompare(page, modelScreens([], { file: numbers, blockedRoutes: true }));
            // No M left: the box clears.
            await page.$eval('#blocked-routes', (box) => box.click());
            await waitForRun(page, 5);
            assert.equal(await ticked(), false);
            await typeAndCompare(page, modelScreens([], { file: numbers, fill: ' ' }));
        }));

    it('passes the Nu Html Checker with the form open and a table listed', () =>
        withPage(async (page) => {
            const input = await page.$('#file-input');
            await input.uploadFile(threeByThree);
            await waitForRun(page, 2);
            for (let n = 1; n <= 3; ++n) {
                await readWait(page, n);
                await page.keyboard.press(' ');
            }
            await page.click('#edit-problem');
            const file = join(scratch, 'with-form.html');
            writeFileSync(file, await page.content());
            let output = '';
            try {
                execFileSync('java', ['-jar', vnu, '--errors-only', '--also-check-css', file],
                    { encoding: 'utf8', stdio: 'pipe' });
            } catch (error) {
                output = `${error.stdout}${error.stderr}`;
            }
            assert.equal(output, '');
        }));
});

// The number of the table a screen of the program belongs to, from the title
// on its first row.
function tableOf(wait) {
    const title = /(?:Tablica|Таблица) N(\d+)/.exec(wait.rows[0]);
    return title === null ? 0 : Number(title[1]);
}

describe('the earlier tables', { concurrency: 2 }, () => {
    for (const practice of [false, true]) {
        it(`shows each as it stood at its last key wait${practice ? ', in practice' : ''}`, () =>
            withPage(async (page) => {
                if (practice) {
                    await page.click('#practice');
                    await waitForRun(page, 2);
                }
                const model = modelScreens([], { file: threeByThree, practice, fill: ' ',
                    answerPractice: practice });
                const input = await page.$('#file-input');
                await input.uploadFile(threeByThree);
                await waitForRun(page, practice ? 3 : 2);
                // On to the first wait of the third table.
                const third = model.waits.findIndex((wait) => tableOf(wait) === 3) + 1;
                const lastOf = (table) => model.waits.findLastIndex((wait) => tableOf(wait) === table);
                let k = 0;
                while (model.waitAfter[k] <= third) {
                    await page.keyboard.press(model.keys[k]);
                    ++k;
                }
                await readWait(page, third);
                assert.deepEqual(await page.$$eval('#tables option', (all) =>
                    all.map((option) => option.textContent)), ['Tablicalar', 'Tablica N1', 'Tablica N2']);
                for (const table of [1, 2]) {
                    await page.select('#tables', String(table));
                    assert.equal(await page.$eval('#screen', (screen) => screen.dataset.table),
                        String(table));
                    const shown = await readWait(page, third);
                    const wait = lastOf(table);
                    const found = differences(shown, model.waits[wait], wait + 1)
                        .filter((line) => !line.includes('announced'));
                    assert.deepEqual(found, [], `Tablica N${table}`);
                    // The run does not move while it is shown.
                    assert.equal(await page.$eval('#screen', (screen) => screen.dataset.keyWaits),
                        String(third));
                    // Back by Kaitu, Escape, and any key of the program's.
                    if (table === 1) {
                        await page.click('#back-to-live');
                    } else {
                        await page.keyboard.press(model.keys[k]);
                    }
                    assert.equal(await page.$eval('#screen', (screen) => screen.dataset.table),
                        undefined);
                    assert.deepEqual(differences(await readWait(page, third),
                        model.waits[third - 1], third), []);
                }
                await page.select('#tables', '1');
                await page.keyboard.press('Escape');
                assert.deepEqual(differences(await readWait(page, third),
                    model.waits[third - 1], third), []);
                // The next key reaches the program, and the run goes on.
                for (; k < model.keys.length; ++k) {
                    await page.keyboard.press(model.keys[k]);
                    const found = differences(await readWait(page, model.waitAfter[k]),
                        model.waits[model.waitAfter[k] - 1], model.waitAfter[k]);
                    assert.deepEqual(found, []);
                }
            }));
    }
});
