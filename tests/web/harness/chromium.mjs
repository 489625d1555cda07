// Headless Chromium through puppeteer-core (tools/web/package.json): the
// machine's own browser, a profile of its own in the work folder, every
// page's console kept.
import { createRequire } from 'node:module';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { puppeteerPages } from './puppeteer_pages.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
const puppeteer = createRequire(path.join(root, 'tools/web/package.json'))('puppeteer-core');

const kFlags = ['--headless=new', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync'];

// Gives {browser, newPage, consoleLines, version, close} (puppeteer_pages.mjs).
export async function launchChromium(work, onPageError) {
  const profile = fs.mkdtempSync(path.join(work, 'profile-'));
  const browser = await puppeteer.launch({executablePath: '/usr/bin/chromium', headless: true,
                                          args: [...kFlags, `--user-data-dir=${profile}`],
                                          defaultViewport: {width: 1400, height: 1200}});
  return puppeteerPages(browser, onPageError);
}
