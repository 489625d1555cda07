// The page's scripts hold to what their headers say. Each script
// (platform/host/web/*.js, added to drabina.js in page_scripts' order,
// platform/host/web/CMakeLists.txt) says what it defines on Module.drabina
// (and on Module), and what it uses of the other scripts, of the page
// (index.html's Module fields, its elements by id) and of the program
// (Module._drabina_…). Read from the scripts themselves:
//  1. each header's Defines and Uses are what its script assigns and reads,
//     each name used naming the one script that defines it;
//  2. what a script uses as it loads is defined, as they load, by a script
//     before it; what it uses later, when called, by any;
//  3. the elements exist in index.html, the program exports what the
//     scripts call, the runtime (drabina.js) holds the names a script's
//     /* global */ comment takes from it, and README.md beside them lists
//     them in their order;
//  4. every Module.drabina member the program's JavaScript (EM_JS) uses is
//     defined by a script, and every other name in it is the browser's or
//     the runtime's.
// Run by tests/web/browser_test.sh; needs no browser, only the build.
import { createRequire } from 'node:module';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const required = createRequire(path.join(root, 'tools/web/package.json'));
const { Linter } = required('eslint');
const globals = required('globals');

const kPage = path.join(root, 'platform/host/web');
const build = process.env.DRABINA_WEB_BUILD;
let failures = 0;
const check = (ok, what) => {
  console.log(`${ok ? 'ok' : 'FAILED'}: ${what}`);
  if (!ok) failures++;
};
const read = (file) => fs.readFileSync(file, 'utf8');
const list = (names) => [...names].sort().join(', ') || 'nothing';

function parse(source) {
  const linter = new Linter();
  const messages = linter.verify(source, {languageOptions: {ecmaVersion: 'latest', sourceType: 'script'}});
  const fatal = messages.find((message) => message.fatal);
  if (fatal) throw new Error(`${fatal.line}:${fatal.column}: ${fatal.message}`);
  return linter.getSourceCode().ast;
}

function children(node) {
  const found = [];
  for (const [key, value] of Object.entries(node)) {
    if (key === 'parent' || !value || typeof value !== 'object') continue;
    for (const child of Array.isArray(value) ? value : [value]) {
      if (child && typeof child.type === 'string') found.push(child);
    }
  }
  return found;
}

const isFunction = (node) => /^(FunctionDeclaration|FunctionExpression|ArrowFunctionExpression)$/.test(node.type);
const isName = (node, name) => node.type === 'Identifier' && node.name === name;
const propertyName = (node) => (node.computed ? null : node.property.name);
const isModuleDrabina = (node) =>
  node.type === 'MemberExpression' && isName(node.object, 'Module') && propertyName(node) === 'drabina';
const isLookUp = (node) =>
  node.type === 'CallExpression' && node.arguments[0]?.type === 'Literal' &&
  (isName(node.callee, 'element') ||
   (node.callee.type === 'MemberExpression' && isName(node.callee.object, 'document') &&
    propertyName(node.callee) === 'getElementById'));

// What one script does with the names it shares: each map is name → true
// when it happens as the script loads, false when only later, when called.
function analyse(source) {
  const ast = parse(source);
  const found = {defines: new Map(), uses: new Map(), moduleDefines: new Map(), moduleUses: new Map(), ids: new Set()};
  const note = (map, name, atLoad) => map.set(name, map.get(name) === true || atLoad);
  // The script's named functions: one it calls as it loads runs then.
  const declared = new Map();
  (function collect(node) {
    if (node.type === 'FunctionDeclaration') declared.set(node.id.name, node);
    children(node).forEach(collect);
  })(ast);
  const runAtLoad = new Set();

  // `selves`: the names Module.drabina goes by here.
  function visit(node, atLoad, selves, assigned = false) {
    if (node.type === 'CallExpression' && isFunction(node.callee)) {
      // Called where it stands, it runs when its caller does; the
      // parameter handed Module.drabina is Module.drabina inside it.
      const inner = new Set(selves);
      node.callee.params.forEach((param, i) => {
        if (node.arguments[i] && isModuleDrabina(node.arguments[i])) inner.add(param.name);
      });
      node.arguments.forEach((argument) => visit(argument, atLoad, selves));
      visit(node.callee.body, atLoad, inner);
      return;
    }
    if (isFunction(node)) {
      visit(node.body, false, selves);
      return;
    }
    if (node.type === 'CallExpression' && atLoad && node.callee.type === 'Identifier' &&
        declared.has(node.callee.name) && !runAtLoad.has(node.callee.name)) {
      runAtLoad.add(node.callee.name);
      visit(declared.get(node.callee.name).body, true, selves);
    }
    if (isLookUp(node)) found.ids.add(node.arguments[0].value);
    if (node.type === 'AssignmentExpression') {
      visit(node.left, atLoad, selves, node.operator === '=');
      visit(node.right, atLoad, selves);
      if (isModuleDrabina(node.left) && node.right.type === 'ObjectExpression') {
        node.right.properties.forEach((property) => note(found.defines, property.key.name, atLoad));
      }
      return;
    }
    if (node.type === 'MemberExpression' && !node.computed) {
      const name = propertyName(node);
      if ((node.object.type === 'Identifier' && selves.has(node.object.name)) || isModuleDrabina(node.object)) {
        note(assigned ? found.defines : found.uses, name, atLoad);
      } else if (isName(node.object, 'Module')) {
        note(assigned ? found.moduleDefines : found.moduleUses, name, atLoad);
      }
    }
    children(node).forEach((child) => visit(child, atLoad, selves));
  }
  visit(ast, true, new Set());
  return found;
}

// A header's list: its line and the lines indented under it.
function headerList(source, label) {
  const lines = source.split('\n');
  const at = lines.findIndex((line) => line.startsWith(`// ${label}: `));
  if (at < 0) return new Set();
  let text = lines[at].slice(`// ${label}: `.length);
  for (let i = at + 1; i < lines.length && /^\/\/ {3}\S/.test(lines[i]); i++) text += ' ' + lines[i].slice(2).trim();
  return new Set(text.split(/,\s*/).map((item) => item.trim()).filter(Boolean));
}

const runtimeGlobals = (source) =>
  [...source.matchAll(/\/\*\s*global\s+([^*]*)\*\//g)].flatMap((match) => match[1].split(/[\s,]+/).filter(Boolean));

// Names used, read or written, that the script itself does not define.
function usedOnly(maps, own) {
  const used = new Map();
  for (const map of maps) {
    for (const [name, atLoad] of map) if (!own.has(name)) used.set(name, used.get(name) === true || atLoad);
  }
  return used;
}

// The scripts, in the order drabina.js runs them.
const order = /set\(page_scripts ([^)]*)\)/.exec(read(path.join(kPage, 'CMakeLists.txt')))[1].trim().split(/\s+/);
const scripts = order.map((file) => {
  const source = read(path.join(kPage, file));
  const defined = [...headerList(source, 'Defines')];
  const onModule = (item) => item.startsWith('Module.');
  return {file, source, ...analyse(source),
          says: {defines: new Set(defined.filter((item) => !onModule(item))),
                 moduleDefines: new Set(defined.filter(onModule).map((item) => item.slice('Module.'.length))),
                 uses: headerList(source, 'Uses')}};
});
const unlisted = fs.readdirSync(kPage).filter((file) => file.endsWith('.js') && file !== 'service_worker.js' &&
                                                        !order.includes(file));
check(unlisted.length === 0, `every page script is in page_scripts (missing: ${list(unlisted)})`);
const readmeOrder = [...read(path.join(kPage, 'README.md')).matchAll(/^\| `(\w+\.js)` \|/gm)]
  .map((match) => match[1]).filter((file) => file !== 'service_worker.js');
check(readmeOrder.join(' ') === order.join(' '), `README.md's table has the scripts in their order (${readmeOrder.join(' ')})`);

// Who defines each name: the one script whose header says so.
const owner = new Map(), moduleOwner = new Map(), twice = [];
for (const script of scripts) {
  for (const [owners, names, prefix] of [[owner, script.says.defines, ''],
                                         [moduleOwner, script.says.moduleDefines, 'Module.']]) {
    for (const name of names) {
      if (owners.has(name)) twice.push(`${prefix}${name} (${owners.get(name).file}, ${script.file})`);
      owners.set(name, script);
    }
  }
}
check(twice.length === 0, `each name is defined by one script (twice: ${list(twice)})`);

const indexHtml = read(path.join(kPage, 'index.html'));
const pageIds = new Set([...indexHtml.matchAll(/\sid="([^"]+)"/g)].map((match) => match[1]));
const pageModule = new Set([...indexHtml.matchAll(/\bModule\.(\w+)\s*=[^=]/g)].map((match) => match[1]));
const runtime = read(path.join(build, 'drabina.js'));
const runtimeAst = parse(runtime);
const topLevel = new Set(runtimeAst.body.flatMap((node) => {
  if (node.type === 'FunctionDeclaration') return [node.id.name];
  if (node.type === 'VariableDeclaration') return node.declarations.map((declaration) => declaration.id.name);
  return [];
}));
const exported = new Set([...runtime.matchAll(/Module\["(_\w+)"\]=/g)].map((match) => match[1]));

scripts.forEach((script, index) => {
  const {file, says} = script;
  // 1. The header against the script.
  check([...says.defines].every((name) => script.defines.has(name)) &&
        [...says.moduleDefines].every((name) => script.moduleDefines.has(name)),
        `${file} assigns what its header says it defines (${list(says.defines)}; Module: ${list(says.moduleDefines)}; ` +
        `it assigns ${list(script.defines.keys())}; Module: ${list(script.moduleDefines.keys())})`);
  const used = usedOnly([script.uses, script.defines], says.defines);
  const moduleUsed = usedOnly([script.moduleUses, script.moduleDefines], says.moduleDefines);
  // Module.drabina goes without saying: every script but code.js adds to it.
  const computed = new Set([...[...used.keys()].map((name) => `${name} (${owner.get(name)?.file ?? 'no script'})`),
                            ...[...moduleUsed.keys()].filter((name) => name !== 'drabina').map((name) => `Module.${name}`),
                            ...[...script.ids].map((id) => `#${id}`)]);
  const unsaid = [...computed].filter((item) => !says.uses.has(item));
  const unused = [...says.uses].filter((item) => !computed.has(item));
  check(unsaid.length === 0 && unused.length === 0,
        `${file}'s header lists what it uses (not listed: ${list(unsaid)}; listed, not used: ${list(unused)})`);

  // 2. Order: as it loads, only what the scripts before it defined as they loaded.
  const when = (atLoad) => (atLoad ? 'as it loads' : 'when called');
  const definedBy = (definer, atLoad) => !definer ? 'no script'
    : `${definer.file} ${when(atLoad)}${scripts.indexOf(definer) > index ? `, loaded after ${file}` : ''}`;
  const ready = (definer, defines, name, atLoad) =>
    definer !== undefined && (!atLoad || (scripts.indexOf(definer) < index && defines.get(name) === true));
  for (const [name, atLoad] of used) {
    const definer = owner.get(name);
    check(ready(definer, definer?.defines, name, atLoad),
          `${file} uses ${name} ${when(atLoad)}: defined by ${definedBy(definer, definer?.defines.get(name))}`);
  }
  for (const [name, atLoad] of moduleUsed) {
    const definer = moduleOwner.get(name);
    const from = definer ? definedBy(definer, definer.moduleDefines.get(name))
      : pageModule.has(name) ? 'index.html' : exported.has(name) ? 'the program, once its runtime has run' : 'nowhere';
    check(from === 'index.html' || (!definer && exported.has(name) && !atLoad) ||
          ready(definer, definer?.moduleDefines, name, atLoad), `${file} uses Module.${name} ${when(atLoad)}: from ${from}`);
  }

  // 3. The page's elements and the runtime's names.
  const missing = [...script.ids].filter((id) => !pageIds.has(id));
  check(missing.length === 0, `${file} looks up only elements index.html has (missing: ${list(missing)})`);
  const taken = runtimeGlobals(script.source);
  const notInRuntime = taken.filter((name) => !topLevel.has(name));
  check(notInRuntime.length === 0, `${file} takes from the runtime only what drabina.js defines ` +
        `(${list(taken)}; missing: ${list(notInRuntime)})`);
});

// 4. The program's JavaScript: the EM_JS functions, as drabina.js holds them.
const programSources = fs.readdirSync(kPage).filter((file) => file.endsWith('.cpp'))
  .map((file) => read(path.join(kPage, file)));
const matches = (pattern) => new Set(programSources.flatMap((source) => [...source.matchAll(pattern)].map((match) => match[1])));
const emJs = matches(/EM_JS\(\s*[^,]+,\s*(\w+)\s*,/g);
const members = matches(/Module\.drabina\.(\w+)/g);
check(emJs.size > 0 && members.size > 0, `the program's JavaScript is found (${list(emJs)})`);
for (const name of members) {
  check(owner.has(name), `Module.drabina.${name}, which the program uses, is defined by ${owner.get(name)?.file ?? 'no script'}`);
}
const functions = runtimeAst.body.filter((node) => node.type === 'FunctionDeclaration' && emJs.has(node.id.name));
check(functions.length === emJs.size, `drabina.js holds every EM_JS function (${list(emJs)})`);
const lineStarts = [0, ...[...runtime.matchAll(/\n/g)].map((match) => match.index + 1)];
const inFunction = (message) => {
  const at = lineStarts[message.line - 1] + message.column - 1;
  return functions.some((fn) => at >= fn.range[0] && at < fn.range[1]);
};
const undefinedNames = new Linter()
  .verify(runtime, {languageOptions: {ecmaVersion: 'latest', sourceType: 'script', globals: globals.browser},
                    rules: {'no-undef': 'error'}})
  .filter(inFunction);
check(undefinedNames.length === 0, `the EM_JS functions use only the browser's and the runtime's names ` +
      `(${undefinedNames.map((message) => message.message).join('; ') || 'they do'})`);

console.log(failures === 0 ? 'page scripts: passed' : `page scripts: ${failures} failed`);
process.exit(failures === 0 ? 0 : 1);
