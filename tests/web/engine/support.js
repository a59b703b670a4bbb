// What the engine's tests share: the engine built by scripts/web.sh, the
// native absentia-cli and the grid's command lines, named by the
// environment ctest sets (tests/web/CMakeLists.txt).
'use strict';

const fs = require('node:fs');
const { spawnSync } = require('node:child_process');

// ctest reports a test that exits with this status as skipped.
const SkipStatus = 77;

function required(name) {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set: run these tests through ctest (tests/web/CMakeLists.txt)`);
  return value;
}

// The engine's factory, or a skip with the reason when it has not been built.
function engineFactory() {
  const file = required('ABSENTIA_ENGINE');
  if (!fs.existsSync(file)) {
    console.log(`SKIPPED: no WebAssembly engine at ${file}; bash scripts/web.sh builds it.`);
    process.exit(SkipStatus);
  }
  return require(file);
}

// A command line as the C++ tests write it: arguments apart at spaces, none quoted.
function splitCommand(command) {
  return command.split(' ').filter((word) => word !== '');
}

// absentia-cli run natively on `args`: its exit status and what it printed.
function runNative(args, options = {}) {
  const run = spawnSync(required('ABSENTIA_CLI'), args, { encoding: 'utf8', maxBuffer: 1 << 30, ...options });
  if (run.error) throw run.error;
  return { status: run.status, out: run.stdout, err: run.stderr };
}

// The grid of command lines and its near-ties, from the C++ grid test itself.
function grid() {
  const printed = spawnSync(required('ABSENTIA_GRID_PROGRAM'), ['--print-grid'], { encoding: 'utf8', maxBuffer: 1 << 28 });
  if (printed.error) throw printed.error;
  if (printed.status !== 0) throw new Error(`--print-grid failed: ${printed.stderr}`);
  const { commands, near_ties: nearTies } = JSON.parse(printed.stdout);
  return { commands, nearTies: new Map(Object.entries(nearTies)) };
}

module.exports = { engineFactory, splitCommand, runNative, grid };
