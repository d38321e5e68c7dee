// The program's WebAssembly, put into the page in base64: compiled while
// the browser reads the page, and only once however many runs the page
// starts.
'use strict';

const transportProgram = (() => {
    const text = '/* transport_page.wasm */';
    const bytes = typeof Uint8Array.fromBase64 === 'function'
        ? Uint8Array.fromBase64(text)
        : Uint8Array.from(atob(text), (ch) => ch.charCodeAt(0));
    // On the spot, where the browser allows it on the page's thread: a
    // millisecond or two, where a compile in the background kept the page
    // waiting for it several more. Elsewhere in the background.
    try {
        return new WebAssembly.Module(bytes);
    } catch {
        return WebAssembly.compile(bytes);
    }
})();

// A run's instance of the program, with its script's imports, handed to
// receive: at once where it can be made on the spot.
function instantiateTransport(imports, receive) {
    if (transportProgram instanceof WebAssembly.Module) {
        let instance = null;
        try {
            instance = new WebAssembly.Instance(transportProgram, imports);
        } catch {
            WebAssembly.instantiate(transportProgram, imports).then(receive);
        }
        if (instance !== null) {
            receive(instance);
        }
    } else {
        transportProgram.then((module) => WebAssembly.instantiate(module, imports)).then(receive);
    }
}
