// Builds web/dist/absentia.html: the page of web/src with its style, its
// scripts and the worker's source (the engine, WebAssembly included, and
// worker.js) inlined, so that the one file works from file:// and from any
// static host without a request.
//
//   node web/tools/assemble.mjs [--stand-in [--engine=FILE]]
//
// --stand-in builds against web/tools/stand-in/ instead of the engine and its
// worker, to work on the page before they are built, or with another build of
// the engine (--engine=FILE); the page is web/dist/absentia-stand-in.html.
import { readFileSync, writeFileSync, mkdirSync, existsSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const web = join(dirname(fileURLToPath(import.meta.url)), '..');
const standIn = process.argv.includes('--stand-in');
const read = (...parts) => readFileSync(join(web, ...parts), 'utf8');

// The page's scripts, in the order they need each other.
const PageScripts = ['commands.js', 'cmdline.js', 'refusals.js', 'plot.js', 'engine-client.js', 'app.js'];

const engineOption = process.argv.find((a) => a.startsWith('--engine='));
const engineFile = engineOption ? engineOption.slice('--engine='.length) :
  standIn ? join(web, 'tools', 'stand-in', 'engine.js') : join(web, 'build', 'absentia-engine.js');
const workerFile = standIn ? join(web, 'tools', 'stand-in', 'worker.js') : join(web, 'src', 'worker.js');
for (const file of [engineFile, workerFile]) {
  if (!existsSync(file)) {
    console.error(`assemble: ${file} is missing; build the engine first (bash scripts/web.sh)`);
    process.exit(1);
  }
}
const workerSource = [engineFile, workerFile]
  .map((file) => readFileSync(file, 'utf8')).join('\n;\n');

// Inside an inline <script>, "</script" would end it early and "<!--" would
// change how it is parsed; "<\/" and "<\!--" read the same in JavaScript
// strings, regular expressions and comments, the only places they can occur.
const inlineScript = (code) => code.replace(/<\/(script)/gi, '<\\/$1').replace(/<!--/g, '<\\!--');

const scripts = [
  // The worker's source as a string: JSON escapes everything but "/" and the
  // line separators, which the replacements take care of.
  `const AbsentiaWorkerSource = ${JSON.stringify(workerSource).replace(/\u2028/g, '\\u2028').replace(/\u2029/g, '\\u2029')};`,
  ...PageScripts.map((name) => read('src', name)),
].map((code) => `<script>\n${inlineScript(code)}\n</script>`).join('\n');

const template = read('src', 'index.html');
if (!template.includes('<!-- STYLES -->') || !template.includes('<!-- SCRIPTS -->')) {
  console.error('assemble: web/src/index.html lacks its <!-- STYLES --> or <!-- SCRIPTS --> place');
  process.exit(1);
}
const page = template
  .replace('<!-- STYLES -->', () => `<style>\n${read('src', 'style.css')}</style>`)
  .replace('<!-- SCRIPTS -->', () => scripts);

if (/\b(src|href)\s*=\s*["']?(https?:|\/\/)/i.test(page.replace(/<script>[\s\S]*?<\/script>/g, ''))) {
  console.error('assemble: the page refers to an external URL');
  process.exit(1);
}

mkdirSync(join(web, 'dist'), { recursive: true });
const output = join(web, 'dist', standIn ? 'absentia-stand-in.html' : 'absentia.html');
writeFileSync(output, page);
console.log(`assemble: ${output} (${(page.length / 1024).toFixed(0)} KiB)`);
