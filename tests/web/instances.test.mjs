// Each run the controls start is a new instance of the program, and the one
// before is left asleep at its wait: held to being garbage, its WebAssembly
// memory with it, so that a lesson of many new problems does not grow the
// tab until a phone ends it.
import assert from 'node:assert/strict';
import { resolve } from 'node:path';
import { after, before, describe, it } from 'node:test';

import { launch, modelScreens, numberKeys, pageUrl, readWait, typeAndCompare,
    waitForRun } from './browser.mjs';

const threeByThree = resolve(import.meta.dirname, '../../examples/three-by-three.txt');

let browser;
before(async () => {
    browser = await launch();
});
after(async () => {
    await browser?.close();
});

// Before the page's scripts run: every instance the page makes is followed
// by weak references to its module object and to its WebAssembly memory,
// which keep neither alive.
function followInstances() {
    let make;
    window.instancesFollowed = [];
    Object.defineProperty(window, 'createTransport', {
        configurable: true,
        set(factory) {
            make = factory;
        },
        get() {
            return (module) => {
                const followed = { module: new WeakRef(module), memory: null };
                window.instancesFollowed.push(followed);
                const made = make(module);
                made.then((ready) => {
                    followed.memory = new WeakRef(ready.HEAPU8.buffer);
                });
                return made;
            };
        },
    });
}

// Which instances are still alive after a full garbage collection, by
// their number from 0: the module objects' and the memories'.
async function aliveAfterCollection(page, session) {
    await session.send('HeapProfiler.collectGarbage');
    return page.evaluate(() => {
        const alive = (reference) => reference !== null && reference.deref() !== undefined;
        const numbers = (which) => window.instancesFollowed.flatMap(
            (followed, k) => (alive(followed[which]) ? [k] : []));
        return { modules: numbers('module'), memories: numbers('memory'),
            made: window.instancesFollowed.length };
    });
}

describe('the runs left behind', () => {
    it('are garbage: forty new runs keep only the last instance, which runs as the model', async () => {
        const context = await browser.createBrowserContext();
        try {
            const page = await context.newPage();
            await page.evaluateOnNewDocument(followInstances);
            const errors = [];
            page.on('pageerror', (error) => errors.push(error.message));
            await page.goto(pageUrl);
            const session = await page.createCDPSession();
            await readWait(page, 1);
            // Every way a run is ended, each left asleep in the middle of its
            // run with a key or two read: a new problem, a rule, practice on
            // and off, a problem file, and three runs started at once, the
            // first two left before they have even begun.
            const rules = ['north-west', 'least-cost', 'vogel', 'row-minimum'];
            let run = 1;
            const next = async (endRun) => {
                await endRun();
                await waitForRun(page, ++run);
                await readWait(page, 1);
                await page.keyboard.press('2');
                await readWait(page, 2);
            };
            for (let k = 0; k < 32; ++k) {
                await next(() => page.click('#new-problem'));
                if (k % 8 === 0) {
                    await next(() => page.select('#first-plan', rules[(k / 8) % rules.length]));
                }
                if (k % 16 === 0) {
                    await next(() => page.click('#practice'));
                    await next(() => page.click('#practice'));
                }
                if (k === 20) {
                    await next(async () => (await page.$('#file-input')).uploadFile(threeByThree));
                }
            }
            await page.evaluate(() => {
                document.getElementById('new-problem').click();
                document.getElementById('new-problem').click();
            });
            await page.select('#first-plan', 'least-cost');
            run += 3;
            await waitForRun(page, run);
            assert.ok(run > 40, `${run} runs`);

            // The last run, under the rule chosen, screen for screen with the
            // model.
            await typeAndCompare(page, modelScreens(
                numberKeys(3, 3, 50, 20, 10, 20, 40, 20, 1, 1, 6, 5, 8, 8, 8, 2, 8),
                { fill: ' ', firstPlan: 'least-cost', after: ['x', '2', 'Enter'] }));

            const alive = await aliveAfterCollection(page, session);
            const last = alive.made - 1;
            assert.equal(alive.made, run);
            assert.deepEqual(alive.modules, [last], 'module objects still alive');
            assert.deepEqual(alive.memories, [last], 'WebAssembly memories still alive');
            assert.deepEqual(errors, []);
        } finally {
            await context.close();
        }
    });
});
