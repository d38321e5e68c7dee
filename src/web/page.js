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
    const maximum = document.getElementById('maximum');
    const downloadSolution = document.getElementById('download-solution');
    const solutionFormat = document.getElementById('solution-format');
    const newProblem = document.getElementById('new-problem');
    const keyPad = document.getElementById('key-pad');
    const keyPadToggle = document.getElementById('key-pad-toggle');
    const editProblem = document.getElementById('edit-problem');
    const form = document.getElementById('problem-form');
    const formFields = document.getElementById('form-fields');
    const formFault = document.getElementById('form-fault');
    const formCancel = document.getElementById('form-cancel');
    const tables = document.getElementById('tables');
    const backToLive = document.getElementById('back-to-live');
    const Columns = PageFacts.columns;
    const Rows = PageFacts.rows;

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

    // The live screen, or a screen kept from an earlier wait.
    const live = { characters, colours, get cursor() { return cursor; } };

    function rowHtml(y, shown = live) {
        let html = '';
        const end = (y + 1) * Columns;
        const at = shown.cursor;
        for (let index = y * Columns; index < end;) {
            const colour = shown.colours[index];
            if (index === at) {
                html += `<span class="c${colour} cursor">${escaped(shown.characters[index])}</span>`;
                ++index;
                continue;
            }
            let text = '';
            do {
                text += escaped(shown.characters[index++]);
            } while (index < end && index !== at && shown.colours[index] === colour);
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
    function drawAll(shown = live) {
        const html = [];
        for (let y = 0; y < Rows; ++y) {
            html.push(`<span>${rowHtml(y, shown)}</span>`);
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
    // The keys for the program that it has no room for yet, in order (or,
    // while a run is starting, no program): a long paste is handed over as
    // the program reads, none lost.
    let pending = [];
    let nextPending = 0;

    // The modifiers as the program takes them (page_keys.h): with Ctrl, Alt
    // or Meta a key is the browser's, unless it is AltGr.
    const { shift: Shift, control: Control, alt: Alt, meta: Meta, altGraph: AltGraph } =
        PageFacts.modifiers;
    const BrowsersOwn = PageFacts.browsersOwn;
    // What transport_key answers.
    const NotTheProgramsKey = 0;
    const NoRoomYet = 2;

    function modifiersOf(event) {
        return (event.shiftKey ? Shift : 0) | (event.ctrlKey ? Control : 0) |
            (event.altKey ? Alt : 0) | (event.metaKey ? Meta : 0) |
            (event.getModifierState('AltGraph') ? AltGraph : 0);
    }

    // Not by ccall: while the program sleeps at a wait, ccall would answer
    // with a promise instead of the answer.
    function name(key) {
        program.stringToUTF8(key, program._transport_key_name(), PageFacts.keyNameRoom);
    }

    function isProgramsKey(key, modifiers) {
        if (program === null) {
            return (modifiers & BrowsersOwn) === 0 || (modifiers & AltGraph) !== 0;
        }
        name(key);
        return program._transport_key_is_programs(modifiers) !== 0;
    }

    function wakeProgram() {
        if (wake !== null) {
            const resume = wake;
            wake = null;
            resume();
        }
    }

    // The keys held, in order, as far as the program has room for them.
    function handPending() {
        let handed = false;
        while (program !== null && nextPending < pending.length) {
            const [key, modifiers] = pending[nextPending];
            name(key);
            if (program._transport_key(modifiers) === NoRoomYet) {
                break;
            }
            handed = true;
            ++nextPending;
        }
        if (nextPending === pending.length) {
            pending = [];
            nextPending = 0;
        }
        if (handed) {
            wakeProgram();
        }
    }

    // A key for the program: now, or after those held.
    function press(key, modifiers) {
        if (program === null || nextPending < pending.length) {
            if (!isProgramsKey(key, modifiers)) {
                return false;
            }
            pending.push([key, modifiers]);
            return true;
        }
        name(key);
        const answer = program._transport_key(modifiers);
        if (answer === NotTheProgramsKey) {
            return false;
        }
        if (answer === NoRoomYet) {
            pending.push([key, modifiers]);
        }
        wakeProgram();
        return true;
    }

    // A key the page takes in the program's stead: while an earlier table is
    // shown, any key of the program's returns to the live screen.
    function takenByPage(key, modifiers) {
        if (viewing !== null && isProgramsKey(key, modifiers)) {
            showLive();
            return true;
        }
        return false;
    }

    // A key from the keyboard, the key pad or the on-screen keyboard.
    function keyFor(key, modifiers) {
        if (formOpen) {
            return false;
        }
        return takenByPage(key, modifiers) || press(key, modifiers);
    }

    document.addEventListener('keydown', (event) => {
        if (event.isComposing) {
            return;
        }
        if (event.key === 'Escape' && (formOpen || viewing !== null)) {
            if (formOpen) {
                closeForm();
            } else {
                showLive();
            }
            event.preventDefault();
            return;
        }
        // A control with the focus takes its keys as controls do.
        if (event.target instanceof Element && event.target.closest('button, input, select')) {
            return;
        }
        if (keyFor(event.key, modifiersOf(event))) {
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
        // Not a tap on the controls, the key pad or the form, which type
        // for themselves.
        const own = event.target instanceof Element &&
            event.target.closest('#controls, #key-pad, #problem-form');
        if (pointer === 'touch' && !own && document.getSelection().isCollapsed) {
            typing.focus();
        }
    });
    function typeText(text) {
        for (const ch of text) {
            keyFor(ch === '\n' || ch === '\r' ? 'Enter' : ch, 0);
        }
    }
    typing.addEventListener('beforeinput', (event) => {
        if (event.isComposing || event.inputType === 'insertCompositionText') {
            return; // a word still being composed: taken when it is done
        }
        if (event.inputType === 'deleteContentBackward') {
            keyFor('Backspace', 0);
        } else if (event.inputType === 'insertLineBreak' || event.inputType === 'insertParagraph') {
            keyFor('Enter', 0);
        } else {
            typeText(event.data ?? event.dataTransfer?.getData('text/plain') ?? '');
        }
        event.preventDefault();
    });
    typing.addEventListener('compositionend', (event) => {
        typeText(event.data ?? '');
        typing.value = '';
    });

    // The screen at the last wait of each table of the run so far (the
    // program tells which table each wait belongs to), and the one shown
    // in place of the live screen, if any.
    const tableScreens = new Map();
    let liveTable = 0;
    let viewing = null;

    function forgetTables() {
        showLive();
        tableScreens.clear();
        liveTable = 0;
        while (tables.options.length > 1) {
            tables.remove(1);
        }
        tables.disabled = true;
    }

    function keepTable(table) {
        if (table !== liveTable) {
            if (table === 0) {
                forgetTables(); // a new run's entry
            } else if (liveTable !== 0) {
                tables.add(new Option(`Tablica N${liveTable}`, String(liveTable)));
                tables.disabled = false;
            }
            liveTable = table;
        }
        if (table !== 0) {
            tableScreens.set(table, { characters: characters.slice(), colours: colours.slice(), cursor });
        }
    }

    function showTable(table) {
        viewing = table;
        drawAll(tableScreens.get(table));
        screen.dataset.table = String(table);
        tables.value = String(table);
        backToLive.hidden = false;
    }

    function showLive() {
        if (viewing === null) {
            return;
        }
        viewing = null;
        drawAll();
        delete screen.dataset.table;
        tables.value = '';
        backToLive.hidden = true;
    }

    // The problem last entered, as --save writes it, and the name of its
    // file: offered for saving and for its worked solution until the entry
    // of another run begins.
    let offered = null;
    // The problem last entered whole or opened: a choice that starts a run
    // starts it with this one, as transport FILE would with that choice.
    let lastProblem = null;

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
            show(words, cursorX, cursorY, table) {
                take(words);
                moveCursor(cursorX, cursorY);
                keepTable(table);
                if (viewing !== null) {
                    // Drawn whole on the way back.
                } else if (words.length === 3 * Columns * Rows) {
                    drawAll();
                } else {
                    drawChangedRows();
                }
                announceRowOne();
                screen.dataset.keyWaits = String(++keyWaits);
            },
            keyArrives() {
                screen.dataset.waiting = 'true';
                if (nextPending < pending.length) {
                    // Once the program sleeps.
                    Promise.resolve().then(handPending);
                }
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
                offer({ bytes, name: run.fileName ?? PageFacts.problemName });
                lastProblem = offered;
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
        if (maximum.checked) {
            args.push('--max');
        }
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
        forgetTables();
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
                    // A problem with blocked routes, opened or from the
                    // form, runs as with them, and says so.
                    if (this._transport_file_blocks_routes() !== 0) {
                        blockedRoutes.checked = true;
                        showBlockedRouteKeys();
                    }
                }
                keyWaits = 0;
                screen.dataset.runs = String(run.number);
                if (firstPlan.options.length === 0) {
                    fillChoices(this);
                }
                nameRules(this);
                this.callMain(argumentsOf(run.fileName));
                program = this;
                handPending();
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
            firstPlan.add(new Option());
        }
        nameRules(instance);
        for (let k = 0; k < instance._transport_format_count(); ++k) {
            const option = new Option(text(instance._transport_format_word(k)), String(k));
            option.dataset.extension = text(instance._transport_format_extension(k));
            option.dataset.type = text(instance._transport_format_media_type(k));
            solutionFormat.add(option);
        }
    }

    // Each place of the rule menu under the word and the name of its rule in
    // the sense Maksimum chooses: the same way of building in either.
    function nameRules(instance) {
        const sense = maximum.checked ? 1 : 0;
        for (let k = 0; k < firstPlan.options.length; ++k) {
            const option = firstPlan.options[k];
            option.value = instance.UTF8ToString(instance._transport_rule_word(k, sense));
            option.textContent = instance.UTF8ToString(instance._transport_rule_name(k, sense));
        }
    }

    function enableControls() {
        for (const control of [openFile, editProblem, firstPlan, maximum, practice, blockedRoutes, solutionFormat, newProblem]) {
            control.disabled = false;
        }
    }

    // After a control has done its work, the keys go to the program again.
    function backToScreen() {
        screen.focus({ preventScroll: true });
    }

    openFile.addEventListener('click', () => fileInput.click());
    fileInput.addEventListener('cancel', backToScreen);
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
            // A problem of the largest profit ticks Maksimum.
            if (program._transport_file_maximise() !== 0) {
                maximum.checked = true;
                nameRules(program);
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
                download(parts, `${baseName(offered.name)}${PageFacts.solutionSuffix}.${format.dataset.extension}`,
                    format.dataset.type);
            }
        }
        backToScreen();
    });

    solutionFormat.addEventListener('change', backToScreen);

    // A choice starts a run with the problem last entered or opened; a new
    // problem starts one typed.
    const startAgain = () => {
        fault.textContent = '';
        start(lastProblem);
        backToScreen();
    };
    firstPlan.addEventListener('change', startAgain);
    maximum.addEventListener('change', () => {
        if (program !== null) {
            nameRules(program);
        }
        startAgain();
    });
    practice.addEventListener('change', startAgain);
    blockedRoutes.addEventListener('change', () => {
        showBlockedRouteKeys();
        startAgain();
    });
    newProblem.addEventListener('click', () => {
        lastProblem = null;
        startAgain();
    });

    tables.addEventListener('change', () => {
        if (tables.value === '') {
            showLive();
        } else {
            showTable(Number(tables.value));
        }
        backToScreen();
    });
    backToLive.addEventListener('click', () => {
        showLive();
        backToScreen();
    });

    // The form of the problem: its fields as the program describes them,
    // filled with the values the program gives of the problem last entered
    // or opened, and read back by the program as a file is. What a field
    // holds and what is wrong with one is the program's to say.
    let formOpen = false;

    // Puts text where the program reads a file's bytes; returns its size.
    function putText(instance, text) {
        const bytes = new TextEncoder().encode(text).subarray(0, instance._transport_file_room());
        instance.HEAPU8.set(bytes, instance._transport_file_bytes());
        return bytes.length;
    }

    const formControls = () => [...formFields.querySelectorAll('input, select')];
    // A box stands for its word when ticked, for nothing when not.
    const valueOf = (control) => (control.type === 'checkbox'
        ? (control.checked ? control.dataset.word : '') : control.value);
    const formValues = () => formControls().map(valueOf);
    const formText = (values) => values.map((value) => `${value}\n`).join('');

    // The fields for the values given, each with the value given gives for
    // its label and place.
    function buildFields(values, given) {
        const fields = JSON.parse(program.UTF8ToString(
            program._transport_form_fields(putText(program, formText(values)),
                blockedRoutes.checked ? 1 : 0)));
        formFields.replaceChildren(...fields.map((field, k) => {
            const id = `form-field-${k}`;
            const label = document.createElement('label');
            label.htmlFor = id;
            label.textContent = field.label;
            let control;
            if (field.check !== undefined) {
                control = document.createElement('input');
                control.type = 'checkbox';
                control.dataset.word = field.check;
            } else if (field.choices !== undefined) {
                control = document.createElement('select');
                for (const choice of field.choices) {
                    control.add(new Option(choice, choice));
                }
                control.addEventListener('change', regrowFields);
            } else {
                control = document.createElement('input');
                control.type = 'text';
                control.inputMode = field.inputmode;
                control.autocomplete = 'off';
                control.spellcheck = false;
                control.size = 6;
            }
            control.id = id;
            control.name = field.label;
            const value = given(field.label, k);
            if (control.type === 'checkbox') {
                control.checked = value === field.check;
            } else if (value !== undefined) {
                control.value = value;
            }
            const wrap = document.createElement('div');
            wrap.className = control.type === 'checkbox' ? 'form-field check' : 'form-field';
            wrap.append(...(control.type === 'checkbox' ? [control, label] : [label, control]));
            return wrap;
        }));
    }

    // A count changed: the fields the new counts have, with the values that
    // still have a place.
    function regrowFields(event) {
        const values = formValues();
        const byLabel = new Map(formControls().map((control, k) => [control.name, values[k]]));
        buildFields(values, (label) => byLabel.get(label));
        formFields.querySelector(`[name="${event.target.name}"]`)?.focus();
    }

    function openForm() {
        if (program === null) {
            return;
        }
        let values = [];
        if (lastProblem !== null) {
            const size = putFile(program, lastProblem.name, lastProblem.bytes);
            values = program.UTF8ToString(program._transport_form_values(size)).split('\n');
            values.pop();
        }
        buildFields(values, (label, k) => values[k]);
        formFault.textContent = '';
        form.hidden = false;
        formOpen = true;
        editProblem.setAttribute('aria-expanded', 'true');
        formControls()[0].focus();
    }

    function closeForm() {
        form.hidden = true;
        formOpen = false;
        editProblem.setAttribute('aria-expanded', 'false');
        backToScreen();
    }

    // Sheshu: the program reads the fields; a good problem starts the run,
    // a fault is named and the form stays.
    function solveForm() {
        const size = putText(program, formText(formValues()));
        const written = program._transport_form_check(size);
        if (written === 0) {
            const named = program.UTF8ToString(program._transport_form_fault());
            formFault.textContent = named;
            const label = named.slice(0, named.indexOf(':'));
            formFields.querySelector(`[name="${label}"]`)?.focus();
            return;
        }
        const at = program._transport_file_bytes();
        const bytes = program.HEAPU8.slice(at, at + written);
        const name = lastProblem?.name ?? PageFacts.problemName;
        closeForm();
        fault.textContent = '';
        // The problem's sense is the box's.
        program._transport_check_file(putFile(program, name, bytes));
        maximum.checked = program._transport_file_maximise() !== 0;
        nameRules(program);
        start({ name, bytes });
    }

    editProblem.addEventListener('click', () => {
        if (formOpen) {
            formControls()[0].focus();
        } else {
            openForm();
        }
    });
    form.addEventListener('submit', (event) => {
        event.preventDefault();
        solveForm();
    });
    formCancel.addEventListener('click', closeForm);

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
            keyFor(button.dataset.key, 0);
        }
    });
    // A tap on the key pad leaves the focus where it is.
    keyPad.addEventListener('pointerdown', (event) => event.preventDefault());

    for (const control of [openFile, editProblem, firstPlan, maximum, practice, blockedRoutes, solutionFormat, newProblem]) {
        control.disabled = true;
    }
    start();
})();
