// Where a refusal of absentia-cli is shown: beside the field it concerns, or
// above the form. Presentation only, and all of it in this file: the text
// shown is always the CLI's own.
//
//   status 2 (usage error): the first line, "ERROR: ...", at the field of the
//            first option it names (the rest of stderr is the usage)
//   status 1 (refused):     stderr as printed, at the field whose label the
//            reason starts with (the rules below, the first that matches)
'use strict';

const AbsentiaRefusals = (() => {
  // [subcommands (null: all), pattern of the reason's line, option]
  const ReasonRules = [
    [['region'], /^Within herds of [^:]*: Prevalence:/, '--within-prev'],
    [['region'], /^Within herds of [^:]*: Type I Error/, '--herd-alpha'],
    [['region'], /^Within herds of [^:]*: Type II Error/, '--herd-beta'],
    [['region'], /^Across the [^:]*: Prevalence:/, '--herd-prev'],
    [['region'], /^Herd classes:/, '--herds'],
    [['region'], /^(Within herds|Across the)[^:]*: Maximum Sample Size:/, '--max-sample'],
    [null, /^Test Sensitivity:/, '--sens'],
    [null, /^Test Specificity:/, '--spec'],
    [null, /^Pool Test Sensitivity:/, '--pool-sens'],
    [null, /^Pool Test Specificity:/, '--pool-spec'],
    [null, /^Prevalence:/, '--prev'],
    [null, /^Population Size:/, '--pop'],
    [null, /^Number of diseased units:/, '--diseased'],
    [null, /^Type I Error Level \(alpha\):/, '--alpha'],
    [null, /^Type II Error Level \(beta\):/, '--beta'],
    [null, /^Maximum Sample Size:/, '--max-sample'],
    [null, /^Infinite Population Threshold:/, '--threshold'],
    [['risk'], /^Sample size:/, '--sample'],
    [null, /^(Survey Sample Size|Sample size):/, '--sample'],
    [null, /^Number of positive reactors:/, '--reactors'],
    [null, /^Cut-point:/, '--cutpoint'],
    [null, /^Prior probability of freedom:/, '--prior'],
    [null, /^Probability of introduction:/, '--intro'],
    [null, /^Periods:/, '--periods'],
    [null, /^Target confidence:/, '--target'],
    [null, /^Pool Size:/, '--pool-size'],
    [null, /^Largest Pool Size:/, '--max-pool-size'],
    [null, /^Number of Pools:/, '--pools'],
    [null, /^Risk groups:/, '--groups'],
    [null, /^Group sizes:/, '--group-sizes'],
    [null, /^Group samples:/, '--samples'],
    [['run'], /^Could not open /, 'FILE'],
  ];

  // {option, text}: the option whose field shows the refusal (null: above
  // the form) and the CLI's text to show there.
  function placeOf(commandName, status, err) {
    const lines = err.split('\n');
    if (status === 2) {
      const first = lines.find((l) => l.trim() !== '') ?? '';
      const named = first.match(/--[a-z][a-z-]*/);
      return { option: named ? named[0] : null, text: first };
    }
    const text = err.replace(/\n+$/, '');
    const reason = lines.find((l) => l.trim() !== '' && l !== 'Invalid input') ?? '';
    for (const [commands, pattern, option] of ReasonRules)
      if ((!commands || commands.includes(commandName)) && pattern.test(reason)) return { option, text };
    return { option: null, text };
  }

  return { placeOf };
})();
