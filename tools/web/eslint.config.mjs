// ESLint's recommended rules for the page's scripts, its service worker,
// the browser tests and the web tools, run by tools/check-lint.sh from the
// repository's root. Each kind of file is given the names it runs among, so
// that any other fails as undefined.
import js from '@eslint/js';
import globals from 'globals';

export default [
  js.configs.recommended,
  {
    // Run by drabina.js before its runtime: the browser's names and the
    // Module they share. A script takes anything of the runtime's by name,
    // in a /* global */ comment (tests/web/page_scripts_test.mjs checks the
    // runtime has it).
    files: ['platform/host/web/*.js'],
    ignores: ['platform/host/web/service_worker.js'],
    languageOptions: {sourceType: 'script', globals: {...globals.browser, Module: 'readonly'}},
  },
  {
    files: ['platform/host/web/service_worker.js'],
    languageOptions: {sourceType: 'script', globals: globals.serviceworker},
  },
  {
    // Put first into the page WebKit's driver is served (tests/web/harness/webkit.mjs).
    files: ['tests/web/harness/page_console.js'],
    languageOptions: {sourceType: 'script', globals: globals.browser},
  },
  {
    // Node's names, and the page's for the functions they hand to the page
    // to run there: the browser's, the runtime's Module and FS, and what the
    // accessibility test puts in the page (axe, reader).
    files: ['tests/web/**/*.mjs', 'tools/web/*.mjs'],
    languageOptions: {
      sourceType: 'module',
      globals: {...globals.node, ...globals.browser, Module: 'readonly', FS: 'readonly', axe: 'readonly',
                reader: 'readonly'},
    },
  },
];
