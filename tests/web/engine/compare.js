// How a native absentia-cli run and the engine's run of one command line
// may differ: not in the exit status nor stderr, not in stdout either,
// except that the numbers JSON and CSV print in full (17 significant
// digits) may part by a relative 1e-12, as the engine computes with the
// portable type, which rounds exp, log and lgamma apart from the x87 in
// their last bits (as tests/cli/PortableGridTests.cpp allows).
'use strict';

// The same to a relative 1e-12.
function close(x, y) {
  return x === y || Math.abs(x - y) <= 1e-12 * Math.max(Math.abs(x), Math.abs(y));
}

// Where two JSON values part beyond a relative 1e-12 in a number, or at all
// in anything else; empty when they agree.
function jsonDifference(a, b, path) {
  const show = () => `${path}: ${JSON.stringify(a)} against ${JSON.stringify(b)}`;
  if (typeof a === 'number' || typeof b === 'number')
    return typeof a === 'number' && typeof b === 'number' && close(a, b) ? '' : show();
  if (Array.isArray(a) !== Array.isArray(b) || typeof a !== typeof b || (a === null) !== (b === null)) return show();
  if (Array.isArray(a)) {
    if (a.length !== b.length) return show();
    for (let i = 0; i < a.length; ++i) {
      const d = jsonDifference(a[i], b[i], `${path}[${i}]`);
      if (d) return d;
    }
    return '';
  }
  if (a !== null && typeof a === 'object') {
    const keysA = Object.keys(a), keysB = Object.keys(b);
    if (keysA.join() !== keysB.join()) return `${path}: members ${keysA} against ${keysB}`;
    for (const key of keysA) {
      const d = jsonDifference(a[key], b[key], `${path}.${key}`);
      if (d) return d;
    }
    return '';
  }
  return a === b ? '' : show();
}

// A field that is a number in full, as strtod reads all of it.
function numberOf(field) {
  return /^[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?$/.test(field) ? Number(field) : null;
}

// CSV field by field: numbers to a relative 1e-12, everything else the same.
function csvDifference(a, b) {
  const linesA = a.split('\n'), linesB = b.split('\n');
  if (linesA.length !== linesB.length) return 'line counts differ';
  for (let i = 0; i < linesA.length; ++i) {
    const fieldsA = linesA[i].split(','), fieldsB = linesB[i].split(',');
    const same = fieldsA.length === fieldsB.length && fieldsA.every((f, k) => {
      const x = numberOf(f), y = numberOf(fieldsB[k]);
      return f === fieldsB[k] || (x !== null && y !== null && close(x, y));
    });
    if (!same) return `line ${i + 1}:\n${linesA[i]}\nagainst\n${linesB[i]}`;
  }
  return '';
}

function parsedJson(text) {
  try {
    return { value: JSON.parse(text) };
  } catch {
    return null;
  }
}

// How the native run and the engine's run of one command line differ; empty when they agree.
function difference(command, native, engine) {
  if (native.status !== engine.status) return `exit status ${native.status} against ${engine.status}`;
  if (native.err !== engine.err) return `stderr:\n${native.err}against\n${engine.err}`;
  if (native.out === engine.out) return '';
  if (command.includes('--csv')) return csvDifference(native.out, engine.out);
  // A refusal prints no JSON, a search that fails prints JSON all the same.
  const a = parsedJson(native.out), b = parsedJson(engine.out);
  if (!command.includes('--json') || !a || !b) return `stdout:\n${native.out}against\n${engine.out}`;
  return jsonDifference(a.value, b.value, '$');
}

module.exports = { difference };
