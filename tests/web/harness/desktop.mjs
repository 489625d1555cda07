// The desktop build beside the browser's: its own parser reads the replay
// scripts (platform/host/headless/script.h), and its replay tool
// draws the frames the browser must equal.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

export class Desktop {
  // `replayTool`: drabina-replay; `stepsTool`: drabina_script_steps, which
  // prints a script as the replay tool reads it.
  constructor({root, replayTool, stepsTool, work, clock}) {
    Object.assign(this, {root, replayTool, stepsTool, work, clock});
    this.scripts = 0;
  }

  // The script's steps, one object a command: {command, duringPause, x, y,
  // code (a key's), count (ticks'), name (a snap's)}.
  steps(script) {
    const file = this.writeScript(`steps-${++this.scripts}`, script);
    const run = spawnSync(this.stepsTool, [file], {encoding: 'utf8'});
    if (run.status !== 0) throw new Error(`${this.stepsTool}: ${run.error || run.stderr}`);
    return JSON.parse(run.stdout);
  }

  // drabina-replay on a drawer of its own that holds `table`, and lacks the
  // files named in `without` (names under PROGDIR:): gives the folder of its
  // snaps and the table it left.
  run(name, script, table, {without = []} = {}) {
    const drawer = path.join(this.work, `desktop-${name}`);
    fs.cpSync(path.join(this.root, 'data'), drawer, {recursive: true});
    for (const file of without) fs.rmSync(path.join(drawer, file));
    fs.writeFileSync(path.join(drawer, 'higscore.dat'), table);
    const snaps = path.join(drawer, 'snaps');
    fs.mkdirSync(snaps);
    const run = spawnSync(this.replayTool, ['--progdir', drawer, '--clock', String(this.clock), '--snap-dir', snaps,
                                            this.writeScript(name, script)],
                          {stdio: ['ignore', 'ignore', 'pipe']});
    // 3: the script ended while the game still waited, as scripts that stop on a screen do.
    if (run.status !== 0 && run.status !== 3) {
      throw new Error(`${this.replayTool} ${name}: status ${run.status} ${run.error || ''} ${run.stderr}`);
    }
    return {snaps, table: fs.readFileSync(path.join(drawer, 'higscore.dat'), 'latin1')};
  }

  writeScript(name, script) {
    const file = path.join(this.work, `${name}.replay`);
    fs.writeFileSync(file, script);
    return file;
  }
}
