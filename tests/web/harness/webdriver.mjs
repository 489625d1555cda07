// A WebDriver session over plain HTTP (the W3C protocol WebKitWebDriver
// speaks): one call a command, its errors thrown with the driver's own
// message.
export class WebDriver {
  constructor(url) {
    this.url = url;
    this.session = null;
  }

  async call(method, command, body) {
    const where = this.session ? `${this.url}/session/${this.session}${command}` : `${this.url}${command}`;
    const response = await fetch(where, {method, headers: {'Content-Type': 'application/json'},
                                         body: body === undefined ? undefined : JSON.stringify(body)});
    const answer = await response.json();
    if (!response.ok) {
      const error = new Error(`WebDriver ${method} ${command}: ${answer.value.error}: ${answer.value.message}`);
      error.webdriver = answer.value.error;
      throw error;
    }
    return answer.value;
  }

  async start(capabilities) {
    const made = await this.call('POST', '/session', {capabilities: {alwaysMatch: capabilities}});
    this.session = made.sessionId;
    return made.capabilities;
  }

  async end() {
    if (this.session) await this.call('DELETE', '');
    this.session = null;
  }

  // Runs `script`, a function's body that calls its last argument with the
  // result, with `args` before it.
  executeAsync(script, args) {
    return this.call('POST', '/execute/async', {script, args});
  }

  actions(actions) {
    return this.call('POST', '/actions', {actions});
  }
}
