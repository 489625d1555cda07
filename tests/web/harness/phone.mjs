// A phone as Chromium emulates one (390 × 844 CSS pixels held upright,
// three screen pixels each, touch), and its own keyboard as the DevTools
// protocol types with it: text inserted and composed into the focused
// field, as autocorrection, composition and swipe typing do, with key code
// 229 for the keys an input method sends.
const kUserAgent = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
                   'Chrome/156.0.0.0 Mobile Safari/537.36';

export const kUpright = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
export const kSideways = {...kUpright, width: 844, height: 390, isLandscape: true};

export function emulatePhone(page, viewport = kSideways) {
  return page.emulate({viewport, userAgent: kUserAgent});
}

export class PhoneKeyboard {
  constructor(page) {
    this.page = page;
    this.session = null;
  }

  async send(method, parameters) {
    if (!this.session) this.session = await this.page.createCDPSession();
    return this.session.send(method, parameters);
  }

  // The key an input method sends before its text: 229, no key name.
  imeKey() {
    return this.send('Input.dispatchKeyEvent', {type: 'rawKeyDown', windowsVirtualKeyCode: 229, key: 'Unidentified'});
  }

  // Text committed at once: a tapped key, a swiped word, a correction
  // replacing the word being composed.
  async insert(text) {
    await this.imeKey();
    await this.send('Input.insertText', {text});
  }

  // The word being composed, shown in the field, replaced as it grows or shrinks.
  async compose(text) {
    await this.imeKey();
    await this.send('Input.imeSetComposition', {text, selectionStart: text.length, selectionEnd: text.length});
  }

  // The keyboard's delete key, as an input method sends it: its own key
  // event (229) and the field's deletion.
  async deleteBackward() {
    await this.imeKey();
    await this.page.evaluate(() => document.execCommand('delete'));
  }
}
