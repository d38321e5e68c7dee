'use strict';
(() => {
    const screen = document.getElementById('screen');
    let waits = 0;
    let wake = null;
    const keys = [];
    const page = {
        show(text) {
            screen.textContent = text;
        },
        keyArrives() {
            screen.dataset.keyWaits = String(++waits);
            if (keys.length > 0) {
                return Promise.resolve(keys.shift());
            }
            return new Promise((resolve) => {
                wake = resolve;
            });
        },
    };
    document.addEventListener('keydown', (event) => {
        event.preventDefault();
        const code = event.key.length === 1 ? event.key.charCodeAt(0) : 32;
        if (wake !== null) {
            const resolve = wake;
            wake = null;
            resolve(code);
        } else {
            keys.push(code);
        }
    });
    createTransport({
        page,
        instantiateWasm(imports, receive) {
            instantiateTransport(imports, receive);
            return {};
        },
        onRuntimeInitialized() {
            this.callMain([]);
            screen.focus({ preventScroll: true });
        },
    });
})();
