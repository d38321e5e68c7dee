// What a teacher prints: the pages of a set of variants (the students'
// sheets, the key, every worked solution) and worked solutions of the sizes
// that fill many sheets, printed to PDF by headless Chromium on A4 and read
// back with pdftotext: checked by the Nu Html Checker, carrying every
// number of their Markdown in order, one sheet per student, a key of four
// 3 x 4 variants on one sheet, and no sheet but a document's last (each
// variant's last in sheshimder.html) left less than a third used.
import assert from 'node:assert/strict';
import { execFile, execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { promisify } from 'node:util';
import { after, before, describe, it } from 'node:test';

const root = resolve(import.meta.dirname, '../..');
const transport = resolve(root, process.env.TRANSPORT ?? 'build/transport');
const vnu = resolve(import.meta.dirname, 'node_modules/vnu-jar/build/dist/vnu.jar');
const chromium = process.env.CHROMIUM ?? '/usr/bin/chromium-headless-shell';
const run = promisify(execFile);

// The sets: the defaults (four 3 x 4, as a key on one sheet is promised
// for), each other kind of four 3 x 4, and 5 x 5 variants of many tables,
// open, whose worked solutions fill several sheets each.
const sets = [
    { name: 'closed', args: ['--variants', '4'] },
    { name: 'degenerate', args: ['--variants', '4', '--kind', 'degenerate'] },
    { name: 'alternative', args: ['--variants', '4', '--kind', 'alternative'] },
    { name: 'more-demand', args: ['--variants', '4', '--kind', 'more-demand', '--first-plan',
        'vogel'] },
    { name: 'largest-profit', args: ['--variants', '4', '--max'] },
    { name: 'large', args: ['--variants', '3', '--size', '5x5', '--kind', 'more-supply',
        '--tables', '5..7'] },
];

// The problems whose worked solutions are measured: the README's, a 5 x 5
// of seven tables and an open one of six consumers.
const problems = ['examples/three-by-three.txt', 'tests/web/files/five-by-five.txt',
    'tests/web/files/open-five-by-five.txt'];

// Signed whole numbers as they stand in the text: "(-3)" is -3.
function numbers(text) {
    return text.match(/-?\d+/g) ?? [];
}

// The sheets of a PDF as text, each without its first line (the page's
// name) and its last (the sheet's number).
async function printedSheets(page, pdf) {
    await run(chromium, ['--no-sandbox', '--no-pdf-header-footer', `--print-to-pdf=${pdf}`,
        pathToFileURL(page).href]);
    const { stdout } = await run('pdftotext', ['-layout', pdf, '-']);
    const sheets = stdout.split('\f').slice(0, -1);
    return sheets.map((sheet, k) => {
        const lines = sheet.split('\n').filter((line) => line.trim() !== '');
        assert.match(lines.at(-1).trim(), new RegExp(`^${k + 1} ?/ ?${sheets.length}$`),
            `sheet ${k + 1} of ${page}`);
        return lines.slice(1, -1);
    });
}

// How much of each sheet's height between the margins (16 mm) its text
// takes, from the top margin to the lowest word, the page's name above and
// the sheet's number below left out.
function sheetsUsed(pdf) {
    const mm = 72 / 25.4;
    const xml = execFileSync('pdftotext', ['-bbox', pdf, '-'], { encoding: 'utf8' });
    return [...xml.matchAll(/<page width="[\d.]+" height="([\d.]+)">([\s\S]*?)<\/page>/g)]
        .map(([, height, words]) => {
            const top = 16 * mm;
            const bottom = Number(height) - 16 * mm;
            const lows = [...words.matchAll(/yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)"/g)]
                .filter(([, min, max]) => Number(min) >= top && Number(max) <= bottom)
                .map(([, , max]) => Number(max));
            return (Math.max(top, ...lows) - top) / (bottom - top);
        });
}

function assertSameNumbers(got, want, what) {
    const first = want.findIndex((n, k) => got[k] !== n);
    assert.ok(first === -1 && got.length === want.length,
        `${what}: the printed numbers differ from number ${first + 1} of ${want.length} ` +
        `(Markdown ${want.slice(first, first + 8).join(' ')}, ` +
        `printed ${got.slice(first, first + 8).join(' ')})`);
}

// No sheet ends in a heading, and a table's heading stands on the sheet of
// its grid, down to its betta row.
function assertHeadingsKept(sheets, what) {
    sheets.forEach((lines, k) => {
        assert.doesNotMatch(lines.at(-1), /^\s*(Tablica N\d+|Sheshim tiimdi|Nuska \d+)\b/,
            `${what}: sheet ${k + 1} ends in a heading`);
        const title = lines.findLastIndex((line) => /^\s*Tablica N\d+/.test(line));
        if (title !== -1) {
            assert.ok(lines.slice(title).some((line) => /^\s*betta\b/.test(line)),
                `${what}: the table under ${lines[title].trim()} is split from its heading`);
        }
    });
}

let folder;
const made = {};

before(() => {
    folder = mkdtempSync(join(tmpdir(), 'transport-handouts-'));
    for (const set of sets) {
        const dir = join(folder, set.name);
        const listed = execFileSync(transport, [...set.args, '--out', dir], { encoding: 'utf8' });
        made[set.name] = { dir, listed, files: readdirSync(dir) };
    }
});

after(() => {
    if (folder !== undefined) {
        rmSync(folder, { recursive: true, force: true });
    }
});

describe('the pages a teacher prints', { concurrency: 3 }, () => {
    it('lists what it wrote, and the pages pass the Nu Html Checker', () => {
        const pages = [];
        for (const set of sets) {
            const { dir, listed, files } = made[set.name];
            for (const file of files) {
                assert.ok(listed.includes(file) || file.startsWith('nuska-'), `${file} not listed`);
            }
            for (const page of ['nuskalar.html', 'zhauaptar.html', 'sheshimder.html']) {
                assert.ok(files.includes(page), `${set.name}: no ${page}`);
                const html = readFileSync(join(dir, page), 'utf8');
                assert.match(html, /^<!DOCTYPE html>\n<html lang="kk-Latn">/);
                assert.match(html, /@page \{\n {2}size: A4;\n {2}margin: /);
                assert.doesNotMatch(html, /<script|<link|<img|<iframe|url\(|@import|\bsrc=/i);
                pages.push(join(dir, page));
            }
        }
        const result = (() => {
            try {
                return { output: execFileSync('java', ['-jar', vnu, '--no-langdetect',
                    '--also-check-css', '--Werror', '--format', 'gnu', ...pages],
                { encoding: 'utf8', stdio: 'pipe' }) };
            } catch (error) {
                return { output: `${error.stdout}${error.stderr}`, failed: true };
            }
        })();
        assert.equal(result.output, '');
        assert.equal(result.failed, undefined);
    });

    for (const set of sets) {
        it(`prints the sheets and the key of ${set.name} with every number of their Markdown`,
            async () => {
                const { dir, files } = made[set.name];
                const count = files.filter((f) => f.startsWith('nuska-')).length;
                const sheets = await printedSheets(join(dir, 'nuskalar.html'),
                    join(dir, 'nuskalar.pdf'));
                // One sheet for each student, with the place for a name.
                assert.equal(sheets.length, count);
                sheets.forEach((lines, k) => {
                    assert.match(lines[0], /^\s*Ati-zhoni: _+\s+Tobi: _+\s+Kuni: _+\s*$/);
                    assert.equal(lines[1].trim(), `Nuska ${k + 1}`);
                    const rule = set.args.includes('--max') ? 'zhol maksimumi adisi'
                        : set.args.includes('vogel') ? 'Fogel adisi' : 'zhol minimumi adisi';
                    assert.ok(lines.some((l) => l.includes(`Bastapki zhospar: ${rule}`)),
                        `sheet ${k + 1}: no rule ${rule}`);
                });
                const sheet = readFileSync(join(dir, 'nuskalar.md'), 'utf8');
                assertSameNumbers(numbers(sheets.flat().join('\n')), numbers(sheet),
                    `${set.name} nuskalar`);

                const key = await printedSheets(join(dir, 'zhauaptar.html'),
                    join(dir, 'zhauaptar.pdf'));
                if (set.args[1] === '4' && !set.args.includes('--size')) {
                    assert.equal(key.length, 1, `${set.name}: the key of four 3 x 4 variants`);
                }
                assertSameNumbers(numbers(key.flat().join('\n')),
                    numbers(readFileSync(join(dir, 'zhauaptar.md'), 'utf8')),
                    `${set.name} zhauaptar`);
            });
    }

    it('prints every worked solution of a set, each from a new sheet, none left nearly empty',
        async () => {
            for (const name of ['closed', 'large']) {
                const { dir, files } = made[name];
                const variants = files.filter((f) => f.startsWith('nuska-')).sort();
                const pdf = join(dir, 'sheshimder.pdf');
                const sheets = await printedSheets(join(dir, 'sheshimder.html'), pdf);
                // The numbers of each variant's worked solution in Markdown,
                // after its heading's.
                const want = variants.flatMap((file, k) => [String(k + 1),
                    ...numbers(execFileSync(transport, ['--solution', '--format', 'markdown',
                        join(dir, file)], { encoding: 'utf8' }))]);
                assertSameNumbers(numbers(sheets.flat().join('\n')), want, `${name} sheshimder`);
                assertHeadingsKept(sheets, `${name} sheshimder`);
                // Each variant starts a sheet: the sheets before one that
                // starts a variant are its last.
                const starts = sheets.map((lines) => /^\s*Nuska \d+\s*$/.test(lines[0]));
                assert.equal(starts.filter(Boolean).length, variants.length);
                const used = sheetsUsed(pdf);
                used.forEach((share, k) => {
                    const last = k + 1 === used.length || starts[k + 1];
                    assert.ok(last || share >= 1 / 3,
                        `${name} sheshimder: sheet ${k + 1} of ${used.length} is ` +
                        `${Math.round(share * 100)}% used`);
                });
            }
        });

    it('prints the README\'s problem and wide 5 x 5 ones with every sheet but the last a third used',
        async () => {
            for (const problem of problems) {
                const name = problem.replace(/.*\//, '').replace(/\.txt$/, '');
                const page = join(folder, `${name}.html`);
                execFileSync('sh', ['-c', `"$0" --solution --format html "$1" > "$2"`, transport,
                    resolve(root, problem), page]);
                const pdf = join(folder, `${name}.pdf`);
                const sheets = await printedSheets(page, pdf);
                assertHeadingsKept(sheets, name);
                const used = sheetsUsed(pdf);
                used.slice(0, -1).forEach((share, k) => {
                    assert.ok(share >= 1 / 3, `${name}: sheet ${k + 1} of ${used.length} is ` +
                        `${Math.round(share * 100)}% used`);
                });
                // The lines before the first table stand on its sheet.
                assert.ok(sheets[0].some((line) => /^\s*Tablica N1\b/.test(line)),
                    `${name}: the first table is not on the first sheet`);
            }
        });
});
