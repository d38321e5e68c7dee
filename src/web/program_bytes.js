// The program's WebAssembly, put into the page in base64: compiled at once,
// while the browser reads the rest of the page, and only once however many
// runs the page starts.
'use strict';

const transportProgram = (() => {
    const text = '/* transport_page.wasm */';
    const bytes = typeof Uint8Array.fromBase64 === 'function'
        ? Uint8Array.fromBase64(text)
        : Uint8Array.from(atob(text), (ch) => ch.charCodeAt(0));
    return WebAssembly.compile(bytes);
})();
