// Headless Firefox (Debian's firefox-esr) through puppeteer-core over
// WebDriver BiDi: a profile of its own in the work folder, none of the
// browser's own traffic on a closed network, every page's console kept.
import { createRequire } from 'node:module';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { puppeteerPages } from './puppeteer_pages.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
const puppeteer = createRequire(path.join(root, 'tools/web/package.json'))('puppeteer-core');

const kPrefs = {
  'network.captive-portal-service.enabled': false,
  'browser.safebrowsing.update.enabled': false,
  'app.update.enabled': false,
  'network.connectivity-service.enabled': false,
  'browser.shell.checkDefaultBrowser': false,
  'datareporting.policy.dataSubmissionEnabled': false,
  'toolkit.telemetry.enabled': false,
};

// Gives {browser, newPage, consoleLines, version, close} (puppeteer_pages.mjs).
export async function launchFirefox(work, onPageError) {
  const profile = fs.mkdtempSync(path.join(work, 'profile-'));
  const browser = await puppeteer.launch({browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true,
                                          userDataDir: profile, extraPrefsFirefox: kPrefs,
                                          defaultViewport: {width: 1400, height: 1200}});
  return puppeteerPages(browser, onPageError);
}
