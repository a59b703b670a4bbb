// The grid of command lines of tests/cli/PortableGridTests.cpp through the
// WebAssembly engine and through the native absentia-cli (the x87 type):
// the same exit status and texts, numbers in full to a relative 1e-12
// (compare.js). A near-tie the C++ grid lists may differ, and must, as
// there.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const { engineFactory, splitCommand, runNative, grid } = require('./support.js');
const { difference } = require('./compare.js');

const createEngine = engineFactory();

test('the engine prints what the native absentia-cli prints on the whole grid', async () => {
  const engine = await createEngine();
  const { commands, nearTies } = grid();
  assert.ok(commands.length > 0, 'the grid program printed no command lines');
  const faults = [];
  for (const command of commands) {
    const args = splitCommand(command);
    const found = difference(command, runNative(args), engine.run(args));
    if (nearTies.has(command)) {
      if (!found) faults.push(`${command}: listed as a near-tie (${nearTies.get(command)}) but both print the same`);
    } else if (found) {
      faults.push(`${command}: ${found}`);
    }
  }
  assert.deepStrictEqual(faults, []);
});
