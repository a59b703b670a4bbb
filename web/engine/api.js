// The engine's JavaScript API, on the module createAbsentiaEngine() resolves to:
//   engine.run(args, onProgress) -> {status, out, err}: absentia-cli run on
//     args (its command line without the program's name, as separate
//     strings); onProgress, if given, is called with each iteration line of
//     a sample-size search while it runs.
//   engine.writeFile(name, text): a file in the module's memory, for
//     `run` to read a scenario from.
Module['run'] = function (args, onProgress) {
  if (!Array.isArray(args) || !args.every((a) => typeof a === 'string'))
    throw new TypeError('run: args must be an array of strings');
  return Module['runCommand'](args, typeof onProgress === 'function' ? onProgress : null);
};
Module['writeFile'] = function (name, text) {
  FS.writeFile(name, text);
};
