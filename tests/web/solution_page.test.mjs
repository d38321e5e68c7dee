// The worked solution as a page to print (--solution --format html), in a
// real browser: checked by the Nu Html Checker, printed to PDF by headless
// Chromium and read back as text, which must carry every number of the text
// format in order; every colour the page uses read on white.
import assert from 'node:assert/strict';
import { execFile, execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { promisify } from 'node:util';
import { after, before, describe, it } from 'node:test';

import { random } from './seeded.mjs';
import { launch } from './browser.mjs';

const root = resolve(import.meta.dirname, '../..');
const transport = resolve(root, process.env.TRANSPORT ?? 'build/transport');
const vnu = resolve(import.meta.dirname, 'node_modules/vnu-jar/build/dist/vnu.jar');
const chromium = process.env.CHROMIUM ?? '/usr/bin/chromium-headless-shell';
const run = promisify(execFile);

// A problem file of na x nb: closed (its amounts the sums of a plan), or
// open either way; with big values (six-digit amounts, four-digit costs)
// when big, so that the widest cells and the longest formulas are printed.
function problemFile(seed, na, nb, big) {
    const pick = random(seed);
    let supplies;
    let demands;
    if (seed % 3 === 0) {
        const plan = Array.from({ length: na }, () =>
            Array.from({ length: nb }, () => (big ? pick(200000) : pick(40))));
        supplies = plan.map((row) => row.reduce((a, b) => a + b, 0));
        demands = plan[0].map((_, j) => plan.reduce((sum, row) => sum + row[j], 0));
    } else {
        const amount = () => (big ? 100000 + pick(900000) : 1 + pick(99));
        supplies = Array.from({ length: na }, amount);
        demands = Array.from({ length: nb }, amount);
    }
    const costs = Array.from({ length: na }, () =>
        Array.from({ length: nb }, () => (big ? 1000 + pick(9000) : pick(10))).join(' '));
    return `${na} ${nb}\n${supplies.join(' ')}\n${demands.join(' ')}\n${costs.join('\n')}\n`;
}

// Names without digits, so that the sheets' header adds none to the text.
const letters = 'abcdefghijklmnopqrstuvwxyz';
function seededProblems() {
    const problems = [];
    let seed = 0;
    for (let na = 2; na <= 5; ++na) {
        for (let nb = 2; nb <= 5; ++nb) {
            ++seed;
            const big = seed % 4 === 0 || (na === 5 && nb === 5);
            problems.push({
                name: `seeded-${letters[na]}-${letters[nb]}.txt`,
                text: problemFile(seed, na, nb, big),
            });
        }
    }
    // The widest table: five suppliers and a fictitious sixth consumer, at
    // the entry's largest values.
    problems.push({
        name: 'widest.txt',
        text: '5 5\n999999 999999 999999 999999 999999\n1 1 1 1 1\n' +
            Array.from({ length: 5 }, (_, i) =>
                Array.from({ length: 5 }, (_, j) => 9999 - 37 * i - 11 * j).join(' ')).join('\n') +
            '\n',
    });
    return problems;
}

// Signed whole numbers as they stand in the text: "(-3)" is -3, "8 - 4" is
// 8 and 4.
function numbers(text) {
    return text.match(/-?\d+/g) ?? [];
}

let folder;
let browser;
const pages = [];

before(async () => {
    folder = mkdtempSync(join(tmpdir(), 'transport-print-'));
    const problems = [
        { name: 'three-by-three.txt', text: readFileSync(join(root, 'examples/three-by-three.txt'),
            'utf8') },
        ...seededProblems(),
    ];
    for (const { name, text } of problems) {
        const file = join(folder, name);
        writeFileSync(file, text);
        const page = file.replace(/\.txt$/, '.html');
        writeFileSync(page, execFileSync(transport, ['--solution', '--format', 'html', file]));
        pages.push({
            name,
            page,
            pdf: file.replace(/\.txt$/, '.pdf'),
            text: execFileSync(transport, ['--solution', file], { encoding: 'utf8' }),
            markdown: execFileSync(transport, ['--solution', '--format', 'markdown', file],
                { encoding: 'utf8' }),
        });
    }
    browser = await launch();
});

after(async () => {
    await browser?.close();
    if (folder !== undefined) {
        rmSync(folder, { recursive: true, force: true });
    }
});

describe('the page to print', { concurrency: 4 }, () => {
    it('passes the Nu Html Checker with no error and no warning', () => {
        // The checker takes Kazakh in Latin letters for another language.
        const result = (() => {
            try {
                return { output: execFileSync('java', ['-jar', vnu, '--no-langdetect',
                    '--also-check-css', '--Werror', '--format', 'gnu',
                    ...pages.map((p) => p.page)], { encoding: 'utf8', stdio: 'pipe' }) };
            } catch (error) {
                return { output: `${error.stdout}${error.stderr}`, failed: true };
            }
        })();
        assert.equal(result.output, '');
        assert.equal(result.failed, undefined);
    });

    for (const index of [0, 4, 9, 16]) {
        it(`is self-contained, in the program's language, without script: page ${index}`,
            async () => {
                const { page: path, text, markdown } = pages[index];
                const html = readFileSync(path, 'utf8');
                assert.match(html, /^<!DOCTYPE html>\n<html lang="kk-Latn">/);
                assert.doesNotMatch(html, /<script|<link|<img|<iframe|url\(|@import|\bsrc=/i);
                // A table for each of the text's, the marks of the Markdown's
                // tables as text, each title kept on one A4 sheet with its
                // table.
                const count = (within, pattern) => (within.match(pattern) ?? []).length;
                assert.equal(count(html, /<table>/g), count(text, /^Tablica N/gm));
                assert.equal(count(html, /<span class="mark">\([+-]\)<\/span>/g),
                    count(markdown.split('\n').filter((line) => line.startsWith('|')).join('\n'),
                        /\([+-]\)/g));
                assert.match(html, /\.keep \{ break-inside: avoid; \}/);
                assert.equal(count(html, /<div class="keep">\n<h2>/g), count(html, /<h2>/g));
                assert.match(html, /@page \{\n {2}size: A4;\n {2}margin: /);
                const page = await browser.newPage();
                const requests = [];
                page.on('request', (request) => requests.push(request.url()));
                try {
                    await page.goto(pathToFileURL(path).href);
                    assert.deepEqual(requests, [pathToFileURL(path).href]);
                } finally {
                    await page.close();
                }
            });
    }

    it('prints to PDF carrying every number of the text format, in order', async () => {
        const printed = async ({ name, page, pdf, text }) => {
            await run(chromium, ['--no-sandbox', '--no-pdf-header-footer', `--print-to-pdf=${pdf}`,
                pathToFileURL(page).href]);
            const { stdout } = await run('pdftotext', ['-layout', pdf, '-']);
            const sheets = stdout.split('\f').filter((sheet) => sheet.trim() !== '');
            // Each sheet starts with the problem's name and ends with its
            // number: those are the sheet's, not the solution's.
            const body = sheets.map((sheet, k) => {
                const lines = sheet.split('\n').filter((line) => line.trim() !== '');
                assert.equal(lines[0].trim(), name, `sheet ${k + 1} of ${name}`);
                assert.match(lines.at(-1).trim(), new RegExp(`^${k + 1} ?/ ?${sheets.length}$`),
                    `sheet ${k + 1} of ${name}`);
                return lines.slice(1, -1).join('\n');
            });
            const want = numbers(text);
            const got = numbers(body.join('\n'));
            const first = want.findIndex((n, k) => got[k] !== n);
            assert.ok(first === -1 && got.length === want.length,
                `${name}: the printed numbers differ from number ${first + 1} of ${want.length} ` +
                `(text ${want.slice(first, first + 8).join(' ')}, ` +
                `printed ${got.slice(first, first + 8).join(' ')})`);
        };
        const queue = [...pages];
        const worker = async () => {
            for (let next = queue.shift(); next !== undefined; next = queue.shift()) {
                await printed(next);
            }
        };
        await Promise.all([worker(), worker(), worker()]);
    });

    it('reads on white: every colour it uses has a contrast of at least 4.5:1', async () => {
        const luminance = ([r, g, b]) => {
            const linear = (c) => (c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4);
            return 0.2126 * linear(r / 255) + 0.7152 * linear(g / 255) + 0.0722 * linear(b / 255);
        };
        const contrast = (rgb) => 1.05 / (luminance(rgb) + 0.05);
        for (const index of [0, 16]) {
            const html = readFileSync(pages[index].page, 'utf8');
            const style = /<style>([\s\S]*)<\/style>/.exec(html)[1];
            // Every colour in the style, the print header's included, is
            // written as #rrggbb; the background is white.
            const declared = [...style.matchAll(/#([0-9a-f]{6})\b/gi)].map((m) =>
                [0, 2, 4].map((k) => parseInt(m[1].slice(k, k + 2), 16)));
            assert.ok(declared.length > 5);
            assert.doesNotMatch(style.replace(/#[0-9a-f]{6}\b/gi, ''),
                /(?:color|background)\s*:\s*(?!transparent)[a-z]|rgb\(|hsl\(/i);
            const page = await browser.newPage();
            try {
                await page.goto(pathToFileURL(pages[index].page).href);
                // Each element's colour, its background and the colours of the
                // borders it draws, as the browser computes them.
                const used = await page.evaluate(() => {
                    const seen = new Set();
                    for (const element of document.querySelectorAll('body, body *')) {
                        const s = getComputedStyle(element);
                        if (element.textContent.trim() !== '') {
                            seen.add(s.color);
                        }
                        if (s.backgroundColor !== 'rgba(0, 0, 0, 0)') {
                            seen.add(s.backgroundColor);
                        }
                        for (const side of ['Top', 'Right', 'Bottom', 'Left']) {
                            if (s[`border${side}Style`] !== 'none' &&
                                parseFloat(s[`border${side}Width`]) > 0) {
                                seen.add(s[`border${side}Color`]);
                            }
                        }
                    }
                    return [...seen];
                });
                const background = 'rgb(255, 255, 255)';
                assert.ok(used.includes(background), used.join(', '));
                const rgb = (text) => text.match(/\d+/g).map(Number);
                for (const colour of [...used.filter((c) => c !== background).map(rgb), ...declared]) {
                    if (colour.join() === '255,255,255') {
                        continue;
                    }
                    assert.equal(colour.length, 3, `a colour with transparency: ${colour}`);
                    assert.ok(contrast(colour) >= 4.5,
                        `rgb(${colour}) has a contrast of ${contrast(colour).toFixed(2)}:1 on white`);
                }
            } finally {
                await page.close();
            }
        }
    });
});
