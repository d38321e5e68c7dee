// The page around the program: it shows the cells the program hands it at
// each key wait and hands the program the keys pressed, and its controls
// start runs with the options the command line would give and make the
// downloads the program writes. What the keys mean, what the screen holds
// and what a file or a download says is the program's alone.
'use strict';

(() => {
    const screen = document.getElementById('screen');
    const rowOne = document.getElementById('row-one');
    const fault = document.getElementById('file-fault');
    const openFile = document.getElementById('open-file');
    const fileInput = document.getElementById('file-input');
    const saveProblem = document.getElementById('save-problem');
    const firstPlan = document.getElementById('first-plan');
    const practice = document.getElementById('practice');
    const blockedRoutes = document.getElementById('blocked-routes');
    const downloadSolution = document.getElementById('download-solution');
    const solutionFormat = document.getElementById('solution-format');
    const newProblem = document.getElementById('new-problem');
    const keyPad = document.getElementById('key-pad');
    const keyPadToggle = document.getElementById('key-pad-toggle');
    const Columns = 80;
    const Rows = 25;

    // The screen as real text, a line break between rows, so that its text
    // is the 25 rows and can be selected and copied. Each row is a span of
    // spans, one per run of cells of one colour and one for the cursor's
    // cell: far fewer boxes for the browser to lay out than a span per cell,
    // and each cell's colour is still the class of the element it is in. A
    // wait redraws only the rows that changed.
    const rows = screen.children;
    const characters = new Array(Columns * Rows).fill(' ');
    const colours = new Uint8Array(Columns * Rows).fill(7);
    const changedRows = new Uint8Array(Rows);
    let cursor = null;
    let keyWaits = 0;
    let runs = 0;
    let announced = '';
    let focused = false;

    const escapes = { '&': '&amp;', '<': '&lt;', '>': '&gt;' };

    // Takes the cells handed over as words: place, character, colour.
    function take(words) {
        for (let k = 0; k < words.length; k += 3) {
            const index = words[k];
            characters[index] = String.fromCodePoint(words[k + 1]);
            colours[index] = words[k + 2];
            changedRows[Math.floor(index / Columns)] = 1;
        }
    }

    const escaped = (ch) => escapes[ch] ?? ch;

    function rowHtml(y) {
        let html = '';
        const end = (y + 1) * Columns;
        for (let index = y * Columns; index < end;) {
            const colour = colours[index];
            if (index === cursor) {
                html += `<span class="c${colour} cursor">${escaped(characters[index])}</span>`;
                ++index;
                continue;
            }
            let text = '';
            do {
                text += escaped(characters[index++]);
            } while (index < end && index !== cursor && colours[index] === colour);
            html += `<span class="c${colour}">${text}</span>`;
        }
        return html;
    }

    // The cursor where the program leaves it; past the right edge it stands
    // on the last column.
    function moveCursor(x, y) {
        const index = (y - 1) * Columns + Math.min(x, Columns) - 1;
        if (index !== cursor) {
            if (cursor !== null) {
                changedRows[Math.floor(cursor / Columns)] = 1;
            }
            cursor = index;
            changedRows[y - 1] = 1;
        }
    }

    // A run's first wait hands over every cell: the screen made whole at
    // once, so that the browser lays it out once, with the first prompt.
    function drawAll() {
        const html = [];
        for (let y = 0; y < Rows; ++y) {
            html.push(`<span>${rowHtml(y)}</span>`);
        }
        screen.innerHTML = html.join('\n');
        changedRows.fill(0);
    }

    function drawChangedRows() {
        for (let y = 0; y < Rows; ++y) {
            if (changedRows[y] !== 0) {
                changedRows[y] = 0;
                rows[y].innerHTML = rowHtml(y);
            }
        }
    }

    function announceRowOne() {
        const text = characters.slice(0, Columns).join('').trimEnd();
        if (text !== announced) {
            announced = text;
            rowOne.textContent = text;
        }
    }

    // The program running now: each run the controls start is a new
    // instance, and the one before is left asleep at its wait for good.
    // Only these two hold an instance (its exports, its memory, the
    // resolver of its wait), so the one left behind is garbage with all
    // its memory: keep no other reference to one.
    let program = null;
    let wake = null;
    const pending = [];

    // The modifiers as the program takes them (page_keys.h): with Ctrl, Alt
    // or Meta a key is the browser's, unless it is AltGr.
    const BrowsersOwn = 2 | 4 | 8;
    const AltGraph = 16;

    function modifiersOf(event) {
        return (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) |
            (event.metaKey ? 8 : 0) | (event.getModifierState('AltGraph') ? 16 : 0);
    }

    function handOver(name, modifiers) {
        // Not by ccall: while the program sleeps at a wait, ccall would
        // answer with a promise instead of the answer.
        program.stringToUTF8(name, program._transport_key_name(), 64);
        const taken = program._transport_key(modifiers) !== 0;
        if (taken && wake !== null) {
            const resume = wake;
            wake = null;
            resume();
        }
        return taken;
    }

    // A key for the program, now or, while a run is starting, once it has.
    function press(name, modifiers) {
        if (program === null) {
            if ((modifiers & BrowsersOwn) === 0 || (modifiers & AltGraph) !== 0) {
                pending.push([name, modifiers]);
                return true;
            }
            return false;
        }
        return handOver(name, modifiers);
    }

    document.addEventListener('keydown', (event) => {
        if (event.isComposing) {
            return;
        }
        // A control with the focus takes its keys as controls do.
        if (event.target instanceof Element && event.target.closest('button, input, select')) {
            return;
        }
        if (press(event.key, modifiersOf(event))) {
            event.preventDefault();
        }
    });

    // A touch screen without a keyboard: a tap opens the on-screen keyboard
    // on a hidden field, whose typing goes to the program key by key. (The
    // on-screen keyboards name few of their keys on keydown.)
    // On the tap's click, after the focus the tap itself gives the screen.
    const typing = document.getElementById('typing');
    let pointer = '';
    document.addEventListener('pointerdown', (event) => {
        pointer = event.pointerType;
    });
    document.addEventListener('click', (event) => {
        // Not a tap on the controls or the key pad, which type for themselves.
        const own = event.target instanceof Element && event.target.closest('#controls, #key-pad');
        if (pointer === 'touch' && !own && document.getSelection().isCollapsed) {
            typing.focus();
        }
    });
    function typeText(text) {
        for (const ch of text) {
            press(ch === '\n' || ch === '\r' ? 'Enter' : ch, 0);
        }
    }
    typing.addEventListener('beforeinput', (event) => {
        if (event.isComposing || event.inputType === 'insertCompositionText') {
            return; // a word still being composed: taken when it is done
        }
        if (event.inputType === 'deleteContentBackward') {
            press('Backspace', 0);
        } else if (event.inputType === 'insertLineBreak' || event.inputType === 'insertParagraph') {
            press('Enter', 0);
        } else {
            typeText(event.data ?? '');
        }
        event.preventDefault();
    });
    typing.addEventListener('compositionend', (event) => {
        typeText(event.data ?? '');
        typing.value = '';
    });

    // The problem last entered, as --save writes it, and the name of its
    // file: offered for saving and for its worked solution until the entry
    // of another run begins.
    let offered = null;

    function offer(problem) {
        offered = problem;
        saveProblem.disabled = offered === null;
        downloadSolution.disabled = offered === null;
    }

    function download(parts, name, type) {
        const link = document.createElement('a');
        link.href = URL.createObjectURL(new Blob(parts, { type }));
        link.download = name;
        document.body.append(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    }

    const baseName = (name) => name.replace(/\.[^.]*$/, '') || name;

    // What each instance tells the page; an instance left behind never
    // speaks again, as it never wakes.
    function pageFor(run) {
        let downloading = null;
        return {
            // The cells that changed since the last wait, as words: place,
            // character, colour.
            show(words, cursorX, cursorY) {
                take(words);
                moveCursor(cursorX, cursorY);
                if (words.length === 3 * Columns * Rows) {
                    drawAll();
                } else {
                    drawChangedRows();
                }
                announceRowOne();
                screen.dataset.keyWaits = String(++keyWaits);
            },
            keyArrives() {
                screen.dataset.waiting = 'true';
                return new Promise((resolve) => {
                    wake = () => {
                        screen.dataset.waiting = 'false';
                        resolve();
                    };
                });
            },
            entryBegins() {
                offer(null);
            },
            entered(bytes) {
                offer({ bytes, name: run.fileName ?? 'esep.txt' });
            },
            downloadBytes(bytes) {
                downloading.push(bytes);
            },
            // The parts of a download the program writes while f runs.
            collect(f) {
                downloading = [];
                const failed = f();
                const parts = downloading;
                downloading = null;
                return failed ? null : parts;
            },
        };
    }

    // Puts a file's bytes and its name where the program reads them.
    function putFile(instance, name, bytes) {
        const room = instance._transport_file_room();
        const size = Math.min(bytes.length, room);
        instance.HEAPU8.set(bytes.subarray(0, size), instance._transport_file_bytes());
        instance.stringToUTF8(name, instance._transport_file_name(), instance._transport_file_name_room());
        return size;
    }

    // The arguments of the command line for the controls' choices.
    function argumentsOf(fileName) {
        const args = ['--first-plan', firstPlan.value];
        if (practice.checked) {
            args.push('--practice');
        }
        if (blockedRoutes.checked) {
            args.push('--blocked-routes');
        }
        if (fileName !== null) {
            args.push('--', fileName);
        }
        return args;
    }

    // Ends the run in progress and starts a new one: a problem file's run
    // when file is given ({ name, bytes }).
    function start(file = null) {
        const run = { number: ++runs, fileName: file?.name ?? null };
        program = null;
        wake = null;
        screen.dataset.waiting = 'false';
        const page = pageFor(run);
        createTransport({
            page,
            instantiateWasm(imports, receive) {
                instantiateTransport(imports, receive);
                return {};
            },
            onRuntimeInitialized() {
                if (run.number !== runs) {
                    return;
                }
                if (file !== null) {
                    this._transport_check_file(putFile(this, file.name, file.bytes));
                }
                keyWaits = 0;
                screen.dataset.runs = String(run.number);
                if (firstPlan.options.length === 0) {
                    fillChoices(this);
                }
                this.callMain(argumentsOf(run.fileName));
                program = this;
                for (const [name, modifiers] of pending.splice(0)) {
                    handOver(name, modifiers);
                }
                enableControls();
                // The focus once the first screen and the controls are in
                // place (keys pressed before it are kept all the same), and
                // without scrolling to it: either would have the browser lay
                // the page out at once, and again for what changes after.
                if (!focused) {
                    focused = true;
                    screen.focus({ preventScroll: true });
                }
            },
        });
    }

    // The rules of the first plan and the formats of the worked solution,
    // as the program names them.
    function fillChoices(instance) {
        const text = (pointer) => instance.UTF8ToString(pointer);
        for (let k = 0; k < instance._transport_rule_count(); ++k) {
            firstPlan.add(new Option(text(instance._transport_rule_name(k)),
                text(instance._transport_rule_word(k))));
        }
        for (let k = 0; k < instance._transport_format_count(); ++k) {
            const option = new Option(text(instance._transport_format_word(k)), String(k));
            option.dataset.extension = text(instance._transport_format_extension(k));
            option.dataset.type = text(instance._transport_format_media_type(k));
            solutionFormat.add(option);
        }
    }

    function enableControls() {
        for (const control of [openFile, firstPlan, practice, blockedRoutes, solutionFormat, newProblem]) {
            control.disabled = false;
        }
    }

    // After a control has done its work, the keys go to the program again.
    function backToScreen() {
        screen.focus({ preventScroll: true });
    }

    openFile.addEventListener('click', () => fileInput.click());
    fileInput.addEventListener('change', async () => {
        const chosen = fileInput.files[0];
        fileInput.value = '';
        if (chosen === undefined || program === null) {
            return;
        }
        const bytes = new Uint8Array(await chosen.slice(0, program._transport_file_room()).arrayBuffer());
        // Checked by the run in progress, which goes on when it is no problem.
        const line = program.UTF8ToString(program._transport_check_file(putFile(program, chosen.name, bytes)));
        fault.textContent = line;
        if (line === '') {
            // A file with blocked routes runs as with them, and says so.
            if (program._transport_file_blocks_routes() !== 0 && !blockedRoutes.checked) {
                blockedRoutes.checked = true;
                showBlockedRouteKeys();
            }
            start({ name: chosen.name, bytes });
        }
        backToScreen();
    });

    saveProblem.addEventListener('click', () => {
        if (offered !== null) {
            download([offered.bytes], offered.name, 'text/plain;charset=utf-8');
        }
        backToScreen();
    });

    downloadSolution.addEventListener('click', () => {
        if (offered !== null && program !== null) {
            const format = solutionFormat.selectedOptions[0];
            const size = putFile(program, offered.name, offered.bytes);
            const parts = program.page.collect(() =>
                program._transport_solution(size, Number(format.value), firstPlan.selectedIndex) !== 0);
            if (parts !== null) {
                download(parts, `${baseName(offered.name)}-sheshim.${format.dataset.extension}`,
                    format.dataset.type);
            }
        }
        backToScreen();
    });

    const startAgain = () => {
        fault.textContent = '';
        start();
        backToScreen();
    };
    firstPlan.addEventListener('change', startAgain);
    practice.addEventListener('change', startAgain);
    blockedRoutes.addEventListener('change', () => {
        showBlockedRouteKeys();
        startAgain();
    });
    newProblem.addEventListener('click', startAgain);

    // The keys that type M and the sign after it, only where a cost can be M.
    function showBlockedRouteKeys() {
        for (const key of keyPad.querySelectorAll('.blocked-route-key')) {
            key.hidden = !blockedRoutes.checked;
        }
    }

    // The key pad: on a touch screen from the start, elsewhere on request.
    function showKeyPad(shown) {
        keyPad.hidden = !shown;
        keyPad.closest('main').classList.toggle('key-pad-shown', shown);
        keyPadToggle.setAttribute('aria-pressed', String(shown));
    }
    showKeyPad(window.matchMedia('(pointer: coarse)').matches);
    keyPadToggle.addEventListener('click', () => {
        showKeyPad(keyPad.hidden);
        backToScreen();
    });
    keyPad.addEventListener('click', (event) => {
        const button = event.target.closest('button[data-key]');
        if (button !== null) {
            press(button.dataset.key, 0);
        }
    });
    // A tap on the key pad leaves the focus where it is.
    keyPad.addEventListener('pointerdown', (event) => event.preventDefault());

    for (const control of [openFile, firstPlan, practice, blockedRoutes, solutionFormat, newProblem]) {
        control.disabled = true;
    }
    start();
})();
