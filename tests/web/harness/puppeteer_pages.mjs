// What the harness needs of a browser puppeteer-core drives (chromium.mjs,
// firefox.mjs): pages whose console lines are kept and whose errors are
// reported to `onPageError`, the version, the close.
export async function puppeteerPages(browser, onPageError) {
  const consoleLines = [];
  async function newPage() {
    const page = await browser.newPage();
    page.on('console', (message) => consoleLines.push(message.text()));
    page.on('pageerror', (error) => onPageError(error));
    return page;
  }
  return {browser, newPage, consoleLines, version: await browser.version(), close: () => browser.close()};
}
