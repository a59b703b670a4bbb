// The command line as the page's address holds it: absentia-cli's arguments
// joined by blanks, an argument with a blank, a quote or a backslash (or an
// empty one) in double quotes with \" and \\ inside, the whole URL-encoded as
// the fragment: #sample-size%20--sens%2090%20--spec%2095 ...
'use strict';

const AbsentiaCmdline = (() => {
  // A fragment longer than this is no command line anyone typed or shared.
  const MaxFragmentLength = 20000;

  function quote(arg) {
    if (arg !== '' && !/[\s"\\]/.test(arg)) return arg;
    return '"' + arg.replace(/[\\"]/g, (c) => '\\' + c) + '"';
  }

  function join(args) {
    return args.map(quote).join(' ');
  }

  // The arguments of a command line, or {error} when a quote is left open.
  function split(line) {
    const args = [];
    let i = 0;
    while (i < line.length) {
      while (i < line.length && /\s/.test(line[i])) ++i;
      if (i >= line.length) break;
      let arg = '';
      let quoted = false;
      while (i < line.length && (quoted || !/\s/.test(line[i]))) {
        const c = line[i++];
        if (c === '"') quoted = !quoted;
        else if (c === '\\' && quoted && i < line.length) arg += line[i++];
        else arg += c;
      }
      if (quoted) return { error: 'a quote (") is left open' };
      args.push(arg);
    }
    return { args };
  }

  function toFragment(args) {
    return '#' + encodeURIComponent(join(args));
  }

  // The arguments a fragment holds: {args}, {empty: true} or {error}.
  function fromFragment(hash) {
    const raw = hash.startsWith('#') ? hash.slice(1) : hash;
    if (raw === '') return { empty: true };
    if (raw.length > MaxFragmentLength)
      return { error: `The address holds ${raw.length} characters after #, more than the ${MaxFragmentLength} a command line may have.` };
    let line;
    try {
      line = decodeURIComponent(raw);
    } catch (e) {
      return { error: 'The address after # is not a URL-encoded command line (a % is not followed by two hexadecimal digits of UTF-8).' };
    }
    const parsed = split(line);
    if (parsed.error) return { error: `The command line in the address is malformed: ${parsed.error}.` };
    if (parsed.args.length === 0) return { empty: true };
    return parsed;
  }

  // The command line of a form: the subcommand, then every option whose
  // field differs from the CLI's default, then the output flag. `values`
  // maps an option to its text; FILE is the positional argument of run.
  function argsOf(command, values, output) {
    const args = [command.name];
    for (const field of command.fields) {
      const value = values[field.option] ?? '';
      if (field.kind === 'file') {
        if (value !== '') args.push(value);
      } else if (value !== '' && value !== field.cli) {
        args.push(field.option, value);
      }
    }
    const flag = AbsentiaCommands.outputFlags[output];
    if (flag) args.push(flag);
    return args;
  }

  // What a command line shows in its form: each field's value (the CLI's
  // default where the option is absent), the output form, and the options
  // the form has no field for (the CLI refuses them when it runs).
  function valuesOf(command, args) {
    const values = {};
    for (const field of command.fields) values[field.option] = field.cli;
    let output = 'text';
    const unknown = [];
    for (let i = 1; i < args.length; ++i) {
      const arg = args[i];
      const field = command.fields.find((f) => f.option === arg && f.kind !== 'file');
      if (arg === '--csv' || arg === '--json') output = arg.slice(2);
      else if (field && i + 1 < args.length) values[field.option] = args[++i];
      else if (!arg.startsWith('-') && command.fields.some((f) => f.kind === 'file')) values.FILE = arg;
      else unknown.push(arg);
    }
    return { values, output, unknown };
  }

  // The same command line with its output form replaced.
  function withOutput(args, output) {
    const rest = args.filter((a) => a !== '--csv' && a !== '--json');
    const flag = AbsentiaCommands.outputFlags[output];
    return flag ? [...rest, flag] : rest;
  }

  return { join, split, toFragment, fromFragment, argsOf, valuesOf, withOutput };
})();
