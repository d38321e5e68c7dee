// The page around the program: it shows the cells the program hands it at
// each key wait and hands the program the keys pressed. What the keys mean
// and what the screen holds is the program's alone.
'use strict';

(() => {
    const screen = document.getElementById('screen');
    const rowOne = document.getElementById('row-one');
    const Columns = 80;
    const Rows = 25;

    // The screen as real text: a span per cell, a line break between rows,
    // so that its text is the 25 rows and can be selected and copied.
    const blankRow = '<span class="c7"> </span>'.repeat(Columns);
    screen.innerHTML = Array(Rows).fill(blankRow).join('\n');
    const cells = screen.getElementsByTagName('span');
    const cellColours = new Uint8Array(Columns * Rows).fill(7);
    let cursor = null;
    let keyWaits = 0;
    let announced = '';

    function place(index, colour) {
        cells[index].className = index === cursor ? `c${colour} cursor` : `c${colour}`;
    }

    function moveCursor(x, y) {
        // Past the right edge the cursor stands on the last column.
        const index = (y - 1) * Columns + Math.min(x, Columns) - 1;
        if (index === cursor) {
            return;
        }
        const old = cursor;
        cursor = index;
        if (old !== null) {
            place(old, cellColours[old]);
        }
        place(index, cellColours[index]);
    }

    function announceRowOne() {
        let text = '';
        for (let x = 0; x < Columns; ++x) {
            text += cells[x].textContent;
        }
        text = text.trimEnd();
        if (text !== announced) {
            announced = text;
            rowOne.textContent = text;
        }
    }

    let wake = null;
    const pending = [];
    let program = null;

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

    // A key for the program: whether it takes it (or keeps it for when it
    // has loaded), so that the browser does nothing else with it.
    function press(name, modifiers) {
        if (program !== null) {
            return handOver(name, modifiers);
        }
        if ((modifiers & BrowsersOwn) !== 0 && (modifiers & AltGraph) === 0) {
            return false;
        }
        pending.push([name, modifiers]);
        return true;
    }

    document.addEventListener('keydown', (event) => {
        if (!event.isComposing && press(event.key, modifiersOf(event))) {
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
    document.addEventListener('click', () => {
        if (pointer === 'touch' && document.getSelection().isCollapsed) {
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

    const page = {
        // The cells that changed since the last wait, as words: place,
        // character, colour.
        show(words, cursorX, cursorY) {
            for (let k = 0; k < words.length; k += 3) {
                const index = words[k];
                cells[index].textContent = String.fromCodePoint(words[k + 1]);
                cellColours[index] = words[k + 2];
                place(index, words[k + 2]);
            }
            moveCursor(cursorX, cursorY);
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
    };

    createTransport({
        page,
        onRuntimeInitialized() {
            program = this;
            for (const [name, modifiers] of pending.splice(0)) {
                handOver(name, modifiers);
            }
        },
    });
    screen.focus();
})();
