// A stand-in for the WebAssembly engine while it is being built: answers
// every command line with a fixed text that names it, sample-size with
// iteration lines after a busy second. Never part of the page's build
// (web/tools/assemble.mjs --stand-in only).
'use strict';
async function createAbsentiaEngine() {
  const files = new Map();
  return {
    writeFile(name, text) { files.set(name, text); },
    run(args, onProgress) {
      if (args.includes('--bogus')) return { status: 2, out: '', err: 'ERROR: stand-in: --bogus\n' };
      if (args[0] === 'sample-size') {
        for (let i = 1; i <= 5; ++i) {
          const end = Date.now() + 200;
          while (Date.now() < end) { /* busy, as the engine is */ }
          if (onProgress) onProgress(`${String(i).padStart(3)}  stand-in line`);
        }
      }
      if (args.includes('--json') && args[0] === 'curve')
        return { status: 0, out: '[{"prevalence_percent":0,"diseased":0,"p_declared_free":0.95},{"prevalence_percent":5,"diseased":25,"p_declared_free":0.05}]\n', err: '' };
      if (args.includes('--json') && args[0] === 'confidence')
        return { status: 0, out: '{"periods":[{"period":1,"prior":0.5,"confidence":0.9},{"period":2,"prior":0.9,"confidence":0.99}],"equilibrium":0.995}\n', err: '' };
      return { status: 0, out: 'stand-in engine: ' + JSON.stringify(args) + '\n', err: '' };
    },
  };
}
