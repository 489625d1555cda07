// The three engines the page is tested in, each started through its own
// driver: Chromium (puppeteer-core over the DevTools protocol), Firefox
// (puppeteer-core over WebDriver BiDi) and WebKit (WebKitWebDriver over
// WebDriver). What a driver cannot do is named here with the reason a test
// prints when it skips for it.
import { launchChromium } from './chromium.mjs';
import { launchFirefox } from './firefox.mjs';
import { launchWebKit } from './webkit.mjs';

export const kEngines = ['chromium', 'firefox', 'webkit'];

const kLaunchers = {chromium: launchChromium, firefox: launchFirefox, webkit: launchWebKit};

const kDevTools = 'the DevTools protocol, Chromium\'s alone';
const kLacks = {
  chromium: {},
  firefox: {
    'devtools': `it calls ${kDevTools}`,
    'phone emulation': `touch, a phone's screen and its keyboard are emulated through ${kDevTools}`,
    'accessibility tree': 'puppeteer reads the browser\'s accessibility tree through the DevTools protocol alone',
  },
  webkit: {
    'devtools': `it calls ${kDevTools}`,
    'phone emulation': `touch, a phone's screen and its keyboard are emulated through ${kDevTools}`,
    'accessibility tree': 'WebDriver reads no accessibility tree',
    'aria selectors': 'WebDriver finds elements by CSS and XPath alone',
    'network responses': 'WebDriver sees none of the page\'s network responses',
  },
};

// Gives the launcher's {newPage, consoleLines, version, close} and
// lacks(feature): the reason the engine cannot, or null.
export async function launchEngine(engine, work, onPageError) {
  if (!kLaunchers[engine]) throw new Error(`no engine ${engine}: one of ${kEngines.join(', ')}`);
  const launched = await kLaunchers[engine](work, onPageError);
  return {...launched, lacks: (feature) => kLacks[engine][feature] || null};
}
