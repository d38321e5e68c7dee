// The tests' one source of seeded draws, so that every run of the tests
// types and prints the same problems: random(seed) gives a function that
// draws a whole number in 0..n-1.
export function random(seed) {
    let state = seed >>> 0;
    return (n) => {
        state = (state + 0x6d2b79f5) >>> 0;
        let t = state;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) % n;
    };
}
