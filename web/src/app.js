// The page: a form for each subcommand of absentia-cli, the command line it
// makes run in the worker, and what absentia-cli printed shown as it printed
// it. The address holds the command line (cmdline.js), so that a link reopens
// a calculation and Back steps to the one before. Text from a form, an address
// or the engine goes into the page with textContent only.
'use strict';

(() => {
  const $ = (id) => document.getElementById(id);
  const forms = new Map();  // subcommand → {command, form, inputs, errors, hints, outputs, outputError}
  const scenarioFiles = new Map();  // file name → text, for run FILE
  let client = null;
  let shownCommand = null;
  let openedFragment = null;  // the fragment of the calculation last started
  let calculation = null;     // token of the calculation going on
  let lastResult = null;      // {command, args, output, out}
  let shownPlot = null;       // the SVG element shown
  let elapsedTimer = null;
  let finished = 0;  // calculations ended, in data-finished for whoever waits on the page

  function markFinished(state) {
    document.body.dataset.state = state;
    document.body.dataset.finished = String(++finished);
  }

  // ---- the forms ----

  const ScenarioHint = 'A .absentia file saved by the program or by absentia-cli --save';

  function fieldId(command, option) { return `${command.name}${option.startsWith('--') ? option : '-' + option.toLowerCase()}`; }

  function buildField(command, field, entry) {
    const id = fieldId(command, field.option);
    const wrapper = document.createElement('div');
    wrapper.className = 'field';
    const label = document.createElement('label');
    label.htmlFor = id;
    label.textContent = field.label + (field.required ? '' : '');
    wrapper.appendChild(label);
    let input;
    if (field.kind === 'choice') {
      input = document.createElement('select');
      for (const [value, text] of field.choices) {
        const option = document.createElement('option');
        option.value = value;
        option.textContent = text;
        input.appendChild(option);
      }
    } else if (field.kind === 'file') {
      input = document.createElement('input');
      input.type = 'file';
      input.accept = '.absentia,application/json';
      input.addEventListener('change', () => readScenario(input));
    } else {
      input = document.createElement('input');
      input.type = 'text';
      input.autocomplete = 'off';
      input.spellcheck = false;
      if (field.required) input.setAttribute('aria-required', 'true');
      if (field.cli !== '') input.placeholder = field.cli;
    }
    input.id = id;
    input.name = field.option;
    wrapper.appendChild(input);
    const hintText = field.hint ?? null;
    if (hintText || field.kind === 'file') {
      const hint = document.createElement('span');
      hint.className = 'hint';
      hint.id = id + '-hint';
      hint.textContent = hintText ?? ScenarioHint;
      wrapper.appendChild(hint);
      entry.hints.set(field.option, hint);
      input.setAttribute('aria-describedby', hint.id);
    }
    const error = document.createElement('p');
    error.className = 'field-error';
    error.id = id + '-error';
    error.hidden = true;
    wrapper.appendChild(error);
    entry.inputs.set(field.option, input);
    entry.errors.set(field.option, error);
    return wrapper;
  }

  function buildOutputChoice(command, entry) {
    const fieldset = document.createElement('fieldset');
    fieldset.className = 'output-form';
    const legend = document.createElement('legend');
    legend.textContent = 'Output';
    fieldset.appendChild(legend);
    for (const output of command.outputs) {
      const id = `${command.name}-output-${output}`;
      const radio = document.createElement('input');
      radio.type = 'radio';
      radio.name = `${command.name}-output`;
      radio.value = output;
      radio.id = id;
      const label = document.createElement('label');
      label.htmlFor = id;
      label.textContent = { text: 'Text', csv: 'CSV', json: 'JSON' }[output];
      const pair = document.createElement('span');
      pair.append(radio, ' ', label);
      fieldset.appendChild(pair);
      entry.outputs.set(output, radio);
    }
    const error = document.createElement('p');
    error.className = 'field-error';
    error.id = `${command.name}-output-error`;
    error.hidden = true;
    fieldset.appendChild(error);
    entry.outputError = error;
    return fieldset;
  }

  function buildForms() {
    const select = $('command');
    for (const command of AbsentiaCommands.list) {
      const option = document.createElement('option');
      option.value = command.name;
      option.textContent = `${command.title} (${command.name})`;
      select.appendChild(option);

      const entry = { command, inputs: new Map(), errors: new Map(), hints: new Map(), outputs: new Map() };
      const form = document.createElement('form');
      form.id = `form-${command.name}`;
      form.noValidate = true;
      form.hidden = true;
      form.setAttribute('aria-label', command.title);
      const about = document.createElement('p');
      about.className = 'about';
      about.textContent = command.about;
      const fields = document.createElement('div');
      fields.className = 'fields';
      for (const field of command.fields) fields.appendChild(buildField(command, field, entry));
      const buttons = document.createElement('div');
      buttons.className = 'buttons';
      const calculate = document.createElement('button');
      calculate.type = 'submit';
      calculate.className = 'primary';
      calculate.textContent = 'Calculate';
      buttons.appendChild(calculate);
      form.append(about, fields, buildOutputChoice(command, entry), buttons);
      form.addEventListener('submit', (event) => {
        event.preventDefault();
        calculateFromForm(entry);
      });
      entry.form = form;
      $('forms').appendChild(form);
      forms.set(command.name, entry);
      fill(entry, Object.fromEntries(command.fields.map((f) => [f.option, f.initial ?? f.cli])), 'text');
    }
    select.addEventListener('change', () => showForm(select.value));
  }

  function showForm(name) {
    shownCommand = name;
    $('command').value = name;
    for (const [other, entry] of forms) entry.form.hidden = other !== name;
  }

  function fill(entry, values, output) {
    for (const field of entry.command.fields) {
      const input = entry.inputs.get(field.option);
      const value = values[field.option] ?? field.cli;
      if (field.kind === 'file') {
        input.dataset.fileName = value;
        if (value && !scenarioFiles.has(value))
          entry.hints.get(field.option).textContent = `Choose the file ${value} to run it`;
      } else if (field.kind === 'choice' && !field.choices.some(([v]) => v === value)) {
        // A value the list lacks (from an address) is kept, for the CLI to refuse.
        const option = document.createElement('option');
        option.value = value;
        option.textContent = value;
        input.appendChild(option);
        input.value = value;
      } else {
        input.value = value;
      }
    }
    (entry.outputs.get(output) ?? entry.outputs.get('text')).checked = true;
  }

  function valuesOf(entry) {
    const values = {};
    for (const field of entry.command.fields) {
      const input = entry.inputs.get(field.option);
      values[field.option] = field.kind === 'file' ? input.dataset.fileName ?? '' : input.value;
    }
    const output = [...entry.outputs].find(([, radio]) => radio.checked)?.[0] ?? 'text';
    return { values, output };
  }

  function readScenario(input) {
    const file = input.files[0];
    if (!file) return;
    const reader = new FileReader();
    reader.onload = () => {
      scenarioFiles.set(file.name, String(reader.result));
      input.dataset.fileName = file.name;
      document.getElementById(input.id + '-hint').textContent = ScenarioHint;
    };
    reader.readAsText(file);
  }

  // ---- refusals ----

  function clearRefusals() {
    $('form-error').hidden = true;
    $('form-error').textContent = '';
    for (const entry of forms.values()) {
      for (const [option, error] of entry.errors) {
        error.hidden = true;
        error.textContent = '';
        const input = entry.inputs.get(option);
        input.removeAttribute('aria-invalid');
        const hint = entry.hints.get(option);
        if (hint) input.setAttribute('aria-describedby', hint.id);
        else input.removeAttribute('aria-describedby');
      }
      entry.outputError.hidden = true;
    }
  }

  function refuseAboveForm(text) {
    $('form-error').textContent = text;
    $('form-error').hidden = false;
  }

  function showRefusal(entry, status, err) {
    const place = AbsentiaRefusals.placeOf(entry.command.name, status, err);
    const isOutput = place.option === '--csv' || place.option === '--json';
    const error = isOutput ? entry.outputError : entry.errors.get(place.option);
    if (!error) {
      refuseAboveForm(place.text);
      return;
    }
    error.textContent = place.text;
    error.hidden = false;
    if (!isOutput) {
      const input = entry.inputs.get(place.option);
      input.setAttribute('aria-invalid', 'true');
      const hint = entry.hints.get(place.option);
      input.setAttribute('aria-describedby', hint ? `${error.id} ${hint.id}` : error.id);
    }
    $('announce').textContent = `Refused: ${place.text}`;
  }

  // ---- calculations ----

  function calculateFromForm(entry) {
    const { values, output } = valuesOf(entry);
    const args = AbsentiaCmdline.argsOf(entry.command, values, output);
    const fragment = AbsentiaCmdline.toFragment(args);
    if (location.hash !== fragment) history.pushState(null, '', fragment);
    calculate(entry, args, output);
  }

  function filesFor(args) {
    return args[0] === 'run' ? [...scenarioFiles].map(([name, text]) => ({ name, text })) : [];
  }

  function startProgress() {
    const started = performance.now();
    $('progress-lines').textContent = '';
    $('elapsed').textContent = '0.0 s';
    $('progress').hidden = false;
    clearInterval(elapsedTimer);
    elapsedTimer = setInterval(() => {
      $('elapsed').textContent = `${((performance.now() - started) / 1000).toFixed(1)} s`;
    }, 100);
  }

  function stopProgress() {
    clearInterval(elapsedTimer);
    $('progress').hidden = true;
  }

  function clearResult() {
    $('output').textContent = '';
    $('actions').hidden = true;
    $('plot').hidden = true;
    $('plot-svg').replaceChildren();
    shownPlot = null;
    lastResult = null;
  }

  async function calculate(entry, args, output) {
    const token = (calculation = {});
    openedFragment = AbsentiaCmdline.toFragment(args);
    clearRefusals();
    clearResult();
    $('command-line').textContent = 'absentia-cli ' + AbsentiaCmdline.join(args);
    $('announce').textContent = `Calculating: ${entry.command.title}`;
    startProgress();
    document.body.dataset.state = 'calculating';
    const lines = $('progress-lines');
    let result;
    try {
      result = await client.run(args, {
        files: filesFor(args),
        onProgress: (text) => lines.append(text.endsWith('\n') ? text : text + '\n'),
      });
    } catch (error) {
      if (calculation !== token) return;  // a newer calculation replaced this one
      stopProgress();
      calculation = null;
      $('announce').textContent = error?.cancelled ? 'Calculation cancelled.' : `The calculation failed: ${error?.message ?? error}`;
      markFinished(error?.cancelled ? 'cancelled' : 'failed');
      return;
    }
    if (calculation !== token) return;
    stopProgress();
    calculation = null;
    if (result.status === 0 || result.status === 3) {
      showResult(entry, args, output, result);
      if (result.status === 0 && entry.command.plot) await drawPlot(entry.command, args, output, result.out, token);
      if (calculation === null) markFinished(result.status === 0 ? 'result' : 'stopped');
    } else {
      showRefusal(entry, result.status, result.err);
      markFinished('refused');
    }
  }

  function showResult(entry, args, output, result) {
    const text = result.out + (result.err ? (result.out.endsWith('\n') || !result.out ? '' : '\n') + result.err : '');
    $('output').textContent = text;
    lastResult = { command: entry.command, args, output, out: result.out };
    $('actions').hidden = false;
    $('download-csv').hidden = !entry.command.outputs.includes('csv');
    const lineCount = text.split('\n').filter((l) => l.trim()).length;
    $('announce').textContent = lineCount <= 8 ? `Result: ${text}` :
      `${entry.command.title}: the result is below (${lineCount} lines).`;
  }

  // The operating characteristic and the confidence over periods, from the CLI's JSON.
  async function drawPlot(command, args, output, out, token) {
    let json = out;
    if (output !== 'json') {
      try {
        const run = await client.run(AbsentiaCmdline.withOutput(args, 'json'));
        if (run.status !== 0) return;
        json = run.out;
      } catch (error) {
        return;
      }
    }
    if (calculation !== null || lastResult?.args !== args) return;  // another calculation began
    let data;
    try { data = JSON.parse(json); } catch (error) { return; }
    // As wide as the page has room for, so that its text reads on a phone too.
    const width = Math.max(320, Math.min(720, $('results').clientWidth - 2));
    const size = { width, height: Math.round(Math.max(260, width * 0.56)) };
    const svg = command.plot === 'curve' ? curvePlot(data, size) : confidencePlot(data, args, size);
    if (!svg) return;
    shownPlot = svg;
    $('plot-svg').replaceChildren(svg);
    $('plot').hidden = false;
  }

  function optionValue(args, option, fallback) {
    const i = args.indexOf(option);
    return i >= 0 && i + 1 < args.length ? args[i + 1] : fallback;
  }

  function curvePlot(rows, size) {
    if (!Array.isArray(rows) || rows.length === 0) return null;
    return AbsentiaPlot.draw({
      ...size,
      title: 'Operating characteristic',
      xLabel: 'True prevalence (%)', yLabel: 'P(declared free)',
      series: [{ label: 'P(declared free)', points: rows.map((r) => [r.prevalence_percent, r.p_declared_free]), dots: true }],
    });
  }

  function confidencePlot(data, args, size) {
    if (!data || !Array.isArray(data.periods) || data.periods.length === 0) return null;
    const marks = [];
    const target = Number(optionValue(args, '--target', '0.95'));
    if (Number.isFinite(target)) marks.push({ y: target, label: `target ${optionValue(args, '--target', '0.95')}`, colour: '#15803d', side: 'left' });
    if (typeof data.equilibrium === 'number')
      marks.push({ y: data.equilibrium, label: `equilibrium ${data.equilibrium.toFixed(6)}`, colour: '#c2410c' });
    // From a round tenth below the lowest figure shown, so that a course
    // that stays near 1 does not lie flat along the top.
    const lowest = Math.min(...data.periods.map((p) => p.confidence), ...marks.map((m) => m.y));
    const from = Number.isFinite(lowest) ? Math.max(0, Math.floor((lowest - 0.02) * 10) / 10) : 0;
    return AbsentiaPlot.draw({
      ...size,
      yRange: [from, 1],
      title: 'Confidence of freedom after each period',
      xLabel: 'Period', yLabel: 'Confidence of freedom',
      series: [{ label: 'confidence', points: data.periods.map((p) => [p.period, p.confidence]), dots: true }],
      marks, wholeX: true,
    });
  }

  // ---- results: copy and downloads ----

  function download(name, blob) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  async function copyResult() {
    if (!lastResult) return;
    try {
      await navigator.clipboard.writeText(lastResult.out);
    } catch (error) {
      const area = document.createElement('textarea');
      area.value = lastResult.out;
      document.body.appendChild(area);
      area.select();
      document.execCommand('copy');
      area.remove();
    }
    $('announce').textContent = 'Copied the result as absentia-cli prints it.';
  }

  async function downloadCsv() {
    if (!lastResult) return;
    const { command, args, output, out } = lastResult;
    let csv = out;
    if (output !== 'csv') {
      const button = $('download-csv');
      button.disabled = true;
      try {
        const run = await client.run(AbsentiaCmdline.withOutput(args, 'csv'), { files: filesFor(args) });
        if (run.status !== 0) { refuseAboveForm(run.err); return; }
        csv = run.out;
      } catch (error) {
        return;
      } finally {
        button.disabled = false;
      }
    }
    download(`absentia-${command.name}.csv`, new Blob([csv], { type: 'text/csv' }));
  }

  function plotName() { return `absentia-${lastResult?.command.name ?? 'plot'}`; }

  // ---- the address ----

  function openFromAddress() {
    if (location.hash === openedFragment) return;
    openedFragment = location.hash;
    const parsed = AbsentiaCmdline.fromFragment(location.hash);
    clearRefusals();
    if (parsed.empty) {
      // Back to before the first calculation: the forms as they stand, no result.
      if (calculation) client.cancel();
      calculation = null;
      stopProgress();
      clearResult();
      $('command-line').textContent = '';
      return;
    }
    if (parsed.error) {
      refuseAboveForm(parsed.error);
      markFinished('refused');
      return;
    }
    const entry = forms.get(parsed.args[0]);
    if (!entry) {
      refuseAboveForm(`The address names no calculation of absentia-cli: "${parsed.args[0]}" is none of ` +
                      `${AbsentiaCommands.list.map((c) => c.name).join(', ')}.`);
      markFinished('refused');
      return;
    }
    showForm(entry.command.name);
    const { values, output } = AbsentiaCmdline.valuesOf(entry.command, parsed.args);
    fill(entry, values, output);
    calculate(entry, parsed.args, output);
  }

  // ---- start ----

  function engineState(state, message) {
    const status = $('engine-status');
    status.textContent = state === 'loading' ? 'Loading the calculation engine…' :
      state === 'ready' ? 'Calculation engine ready (it runs in this page, offline).' :
      `The calculation engine could not start: ${message}`;
  }

  buildForms();
  showForm('sample-size');
  client = new AbsentiaEngineClient(AbsentiaWorkerSource, engineState);
  $('cancel').addEventListener('click', () => client.cancel());
  $('copy').addEventListener('click', copyResult);
  $('download-csv').addEventListener('click', downloadCsv);
  $('download-svg').addEventListener('click', () => {
    if (shownPlot) download(plotName() + '.svg', new Blob([AbsentiaPlot.svgText(shownPlot)], { type: 'image/svg+xml' }));
  });
  $('download-png').addEventListener('click', async () => {
    if (shownPlot) download(plotName() + '.png', await AbsentiaPlot.pngBlob(shownPlot));
  });
  window.addEventListener('popstate', openFromAddress);
  window.addEventListener('hashchange', openFromAddress);
  openFromAddress();
})();
