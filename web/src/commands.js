// The forms: one per absentia-cli subcommand, each field one of its options,
// in the order and with the defaults `absentia-cli SUBCOMMAND --help` lists.
//
//   cli:     the CLI's own default; a field holding it is left off the command
//            line, and an option missing from a link's command line is shown
//            with it ('' where the CLI has none: the option is then omitted)
//   initial: what the form opens with, when it differs from the CLI's default
//            (the README's worked examples, and the design explorer's own
//            defaults: ten periods, pools of 5 up to 10)
//   kind:    text (typed as the CLI reads it), choice (a list), file
//
// The page checks nothing: every value goes to absentia-cli as typed, and its
// answer (a result or a refusal) is what the page shows.
'use strict';

const AbsentiaCommands = (() => {
  const formula = {
    option: '--formula', label: 'Formula below the threshold', kind: 'choice', cli: 'exact',
    choices: [['exact', 'Hypergeometric exact'], ['approx', 'Binomial approximation'],
              ['binomial', 'Simple binomial']],
  };
  const sens = { option: '--sens', label: 'Test sensitivity (%)', required: true, cli: '', initial: '90' };
  const spec = { option: '--spec', label: 'Test specificity (%)', required: true, cli: '', initial: '95' };
  const prev = { option: '--prev', label: 'Design prevalence (%)', required: true, cli: '', initial: '5' };
  const pop = { option: '--pop', label: 'Population size', required: true, cli: '', initial: '100000' };
  const diseased = { option: '--diseased', label: 'Diseased units', cli: '',
                     hint: 'Optional; the CLI takes Round(population × prevalence / 100)' };
  const alpha = { option: '--alpha', label: 'Type I error level (alpha)', cli: '0.05' };
  const beta = { option: '--beta', label: 'Type II error level (beta)', cli: '0.05' };
  const maxSample = { option: '--max-sample', label: 'Maximum sample size', cli: '3200' };
  const threshold = { option: '--threshold', label: 'Infinite population threshold', cli: '10000' };
  const sample = (initial) => ({ option: '--sample', label: 'Sample size n', required: true, cli: '', initial });
  const cutpoint = (initial) => ({ option: '--cutpoint', label: 'Cut-point c', required: true, cli: '', initial });

  const list = [
    {
      name: 'sample-size', title: 'Sample size',
      about: 'Find the sample size and cut-point that meet both error levels.',
      fields: [sens, spec, prev, pop, diseased, formula, alpha, beta, maxSample, threshold],
      outputs: ['text', 'json'], progress: true,
    },
    {
      name: 'analyse', title: 'Analyse',
      about: 'Analyse a finished survey: the p values and the conclusion.',
      fields: [sens, spec, prev, pop, sample('398'),
               { option: '--reactors', label: 'Positive reactors x', required: true, cli: '', initial: '27' },
               diseased, formula, alpha, beta, threshold],
      outputs: ['text', 'json'],
    },
    {
      name: 'prob', title: 'Probability',
      about: 'The probability of exactly x reactors in a sample from the diseased population.',
      fields: [{ ...pop, initial: '400' },
               { option: '--diseased', label: 'Diseased units', required: true, cli: '', initial: '20' },
               sample('100'),
               { option: '--reactors', label: 'Positive reactors x', required: true, cli: '', initial: '10' },
               sens, spec,
               { option: '--prev', label: 'Prevalence (%)', cli: '',
                 hint: 'Optional; the CLI takes 100 × diseased / population' },
               formula, threshold],
      outputs: ['text', 'json'],
    },
    {
      name: 'evaluate', title: 'Evaluate a design',
      about: 'Herd-level accuracy of one design: n units tested, free with c or fewer reactors.',
      fields: [sens, spec, prev, pop, sample('250'), cutpoint('17'), diseased, formula, threshold, alpha, beta],
      outputs: ['text', 'csv', 'json'],
    },
    {
      name: 'table', title: 'Table of designs',
      about: 'Herd-level accuracy of every design over ranges of n and c.',
      fields: [sens, spec, prev, pop,
               { option: '--sample', label: 'Sample sizes (FROM:TO[:STEP])', required: true, cli: '', initial: '380:400:10' },
               { option: '--cutpoint', label: 'Cut-points (FROM:TO[:STEP])', required: true, cli: '', initial: '26:28' },
               diseased, formula, threshold, alpha, beta],
      outputs: ['text', 'csv', 'json'], csv: true,
    },
    {
      name: 'curve', title: 'Operating characteristic',
      about: 'P(declared free) over the true prevalence, for one design.',
      fields: [sens, spec, { ...pop, initial: '500' }, sample('333'), cutpoint('23'),
               { option: '--prev', label: 'True prevalences (%, FROM:TO[:STEP])', required: true, cli: '', initial: '0:15:0.25' },
               formula, threshold],
      outputs: ['text', 'csv', 'json'], csv: true, plot: 'curve',
    },
    {
      name: 'confidence', title: 'Confidence of freedom',
      about: 'Confidence of freedom after the surveys of a design, once and over periods.',
      fields: [sens, spec, prev, pop, sample('398'),
               { option: '--cutpoint', label: 'Declared free with c or fewer reactors (c)', cli: '', initial: '27',
                 hint: 'Give this or exactly x reactors, not both' },
               { option: '--reactors', label: 'Exactly x reactors (x)', cli: '' },
               diseased, formula, threshold,
               { option: '--prior', label: 'Prior probability of freedom', cli: '0.5' },
               { option: '--intro', label: 'Probability of introduction per period', cli: '0' },
               { option: '--periods', label: 'Periods', cli: '1', initial: '10' },
               { option: '--target', label: 'Target confidence', cli: '0.95' }],
      outputs: ['text', 'csv', 'json'], csv: true, plot: 'confidence',
    },
    {
      name: 'region', title: 'Region',
      about: 'Region design: how many herds to sample, and how many animals in each.',
      fields: [{ ...sens }, { ...spec, initial: '99' },
               { option: '--herds', label: 'Herd classes (SIZE:COUNT,…)', required: true, cli: '', initial: '40:50,200:300,1000:20' },
               { option: '--within-prev', label: 'Within-herd prevalence PU (%)', required: true, cli: '', initial: '20' },
               { option: '--herd-prev', label: 'Herd-level prevalence PH (%)', required: true, cli: '', initial: '2' },
               { option: '--herd-alpha', label: 'Type I error level within herds', cli: '0.05' },
               { option: '--herd-beta', label: 'Type II error level within herds', cli: '0.05' },
               { ...alpha, label: 'Type I error level of the region' },
               { ...beta, label: 'Type II error level of the region' },
               formula, threshold, maxSample],
      outputs: ['text', 'json'],
    },
    {
      name: 'pooled', title: 'Pooled samples',
      about: 'How many pools of k units to test, and the cut-point, with an imperfect pool test.',
      fields: [{ option: '--pool-sens', label: 'Pool test sensitivity (%)', required: true, cli: '', initial: '90' },
               { option: '--pool-spec', label: 'Pool test specificity (%)', required: true, cli: '', initial: '99' },
               { option: '--prev', label: 'Design prevalence P* (%)', cli: '', initial: '2',
                 hint: 'Give this or the diseased units, not both' },
               { option: '--diseased', label: 'Diseased units D', cli: '' },
               { option: '--pop', label: 'Population size', cli: '', initial: '5000',
                 hint: 'Empty: an infinite population' },
               { option: '--pool-size', label: 'Pool size k', required: true, cli: '', initial: '5' },
               { option: '--pools', label: 'Pools m to evaluate', cli: '', hint: 'Empty: search; with a cut-point' },
               { option: '--cutpoint', label: 'Cut-point c (positive pools)', cli: '' },
               { option: '--max-pool-size', label: 'Largest pool size of the table', cli: '', initial: '10' },
               alpha, beta, maxSample, threshold],
      outputs: ['text', 'csv', 'json'], csv: true,
    },
    {
      name: 'risk', title: 'Risk groups',
      about: 'Risk-based design: risk groups sampled by shares, an imperfect test and a cut-point.',
      fields: [sens, { ...spec, initial: '100' }, { ...prev, label: 'Design prevalence P* (%)', initial: '1' },
               { option: '--groups', label: 'Risk groups (RR:POP%:SAMPLE%,…)', required: true, cli: '', initial: '5:10:50,3:10:30,1:80:20' },
               { option: '--group-sizes', label: 'Group sizes (N1,N2,…)', cli: '', hint: 'Empty: infinite groups' },
               { option: '--sample', label: 'Evaluate n units', cli: '' },
               { option: '--samples', label: 'Evaluate group samples (n1,n2,…)', cli: '', hint: 'With a cut-point' },
               { option: '--cutpoint', label: 'Cut-point c of the group samples', cli: '' },
               formula, alpha, beta, maxSample, threshold],
      outputs: ['text', 'csv', 'json'], csv: true,
    },
    {
      name: 'run', title: 'Run a scenario file',
      about: 'Run every calculation a scenario file (.absentia) holds, each under a heading.',
      fields: [{ option: 'FILE', label: 'Scenario file', kind: 'file', required: true, cli: '' }],
      outputs: ['text', 'csv', 'json'],
    },
  ];

  const outputFlags = { text: null, csv: '--csv', json: '--json' };
  const byName = new Map(list.map((c) => [c.name, c]));
  return { list, byName, outputFlags };
})();
