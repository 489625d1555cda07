// The screen as HTML beside the canvas, for screen readers and keyboards.
// Each description the game gives (screen_description.h, as JSON from
// web_host.cpp) becomes a heading, paragraphs and a table a screen reader
// reads, and native buttons and a labelled text field (name_field.js) laid
// over the canvas where their rectangles are, letting the mouse through to
// it. Acting on a button is a click in the middle of its rectangle, posted
// as the mouse's clicks are (drabina_click), so the game's own rules
// decide. Focus on one shows as an outline there, drawn by the page over
// the canvas, never into the frame. What changes is told through a polite
// live region, a fresh element each time, so the same words are read again.
//
// Defines: describe, announce
// Uses: nameField (name_field.js), Module._drabina_click, #canvas, #opis,
//   #opis-naglowek, #opis-teksty, #opis-tabela, #opis-kontrolki,
//   #imie-etykieta, #komunikaty
// Loads after wait.js; it needs the others only once the program describes
// a screen.
(function (self) {
  var shown = null;  // the description the copy holds

  function element(id) { return document.getElementById(id); }

  function paragraphs(into, lines) {
    into.replaceChildren.apply(into, lines.map(function (line) {
      var p = document.createElement('p');
      p.textContent = line;
      return p;
    }));
  }

  function table(into, data) {
    into.hidden = data.rows.length === 0;
    var head = document.createElement('tr');
    data.columns.forEach(function (column) {
      var th = document.createElement('th');
      th.scope = 'col';
      th.textContent = column;
      head.appendChild(th);
    });
    var rows = data.rows.map(function (row) {
      var tr = document.createElement('tr');
      row.forEach(function (cell) {
        var td = document.createElement('td');
        td.textContent = cell;
        tr.appendChild(td);
      });
      return tr;
    });
    into.tHead.replaceChildren(head);
    into.tBodies[0].replaceChildren.apply(into.tBodies[0], rows);
  }

  // The rectangle's place over the canvas, in hundredths of the frame, so
  // that it follows the canvas at any scale.
  function place(node, hit) {
    var canvas = element('canvas');
    node.style.left = (hit[0] * 100 / canvas.width) + '%';
    node.style.top = (hit[1] * 100 / canvas.height) + '%';
    node.style.width = ((hit[2] - hit[0] + 1) * 100 / canvas.width) + '%';
    node.style.height = ((hit[3] - hit[1] + 1) * 100 / canvas.height) + '%';
    // Where the rectangle meets the canvas's edge the outline goes inside it.
    var edge = hit[0] <= 0 || hit[1] <= 0 || hit[2] >= canvas.width - 1 || hit[3] >= canvas.height - 1;
    node.classList.toggle('na-krawedzi', edge);
  }

  function act(node) {
    var hit = node.drabinaControl.hit;
    Module._drabina_click((hit[0] + hit[2]) >> 1, (hit[1] + hit[3]) >> 1);
  }

  function made(control) {
    var node;
    if (control.kind === 'name') {
      node = self.nameField();
    } else {
      node = document.createElement('button');
      node.type = 'button';
      node.addEventListener('click', function () { act(node); });
    }
    node.className = 'kontrolka';
    return node;
  }

  function update(node, control) {
    node.drabinaControl = control;
    place(node, control.hit);
    if (control.kind === 'name') {
      element('imie-etykieta').textContent = control.label;
      node.typed(control.value);
      return;
    }
    node.setAttribute('aria-label', control.label);
    node.disabled = !control.available;
    var keys = control.shortcuts.split('').map(function (key) { return key === '\u001b' ? 'Escape' : key; });
    if (keys.length > 0) node.setAttribute('aria-keyshortcuts', keys.join(' '));
    else node.removeAttribute('aria-keyshortcuts');
  }

  function sameKinds(a, b) {
    return a.length === b.length && a.every(function (control, i) { return control.kind === b[i].kind; });
  }

  // A control the keyboard's focus is on; the name field focused for the
  // phone's keyboard is not one (name_field.js).
  function holdsFocus(node) { return node.contains(document.activeElement) && !node.focusedItself; }

  function focusable(nodes, from) {
    for (var i = 0; i < nodes.length; i++) {
      var node = nodes[(from + i) % nodes.length];
      if (!node.disabled) return node;
    }
    return null;
  }

  // Said by the live region: the screen's news, and the page's own (page.js).
  self.announce = function (lines) {
    if (lines.length === 0) return;
    var said = document.createElement('p');
    said.textContent = lines.join(' ');
    element('komunikaty').replaceChildren(said);
  };

  self.describe = function (description) {
    var controls = element('opis-kontrolki');
    var nodes = Array.prototype.slice.call(controls.children);
    var focused = nodes.findIndex(holdsFocus);
    var sameScreen = shown !== null && shown.kind === description.kind && shown.heading === description.heading;
    element('opis-naglowek').textContent = description.heading;
    paragraphs(element('opis-teksty'), description.texts.concat(description.helpResults));
    table(element('opis-tabela'), description.table);
    element('imie-etykieta').hidden = true;
    if (!sameKinds(nodes.map(function (node) { return node.drabinaControl; }), description.controls)) {
      nodes = description.controls.map(made);
      controls.replaceChildren.apply(controls, nodes);
    }
    description.controls.forEach(function (control, i) {
      update(nodes[i], control);
      if (control.kind === 'name') element('imie-etykieta').hidden = false;
    });
    // A keyboard's focus stays on the screen's controls: on a new screen the
    // first, on the same one the next that still takes a click.
    if (focused >= 0 && (!sameScreen || !holdsFocus(nodes[focused]) || nodes[focused].disabled)) {
      var next = focusable(nodes, sameScreen ? focused : 0);
      if (next) {
        next.focusedItself = false;
        (next.querySelector('input') || next).focus();
      }
    }
    self.announce(description.news);
    shown = description;
  };

  var copy = element('opis');
  // Return and Space on a button are the button's, not keys for the game.
  copy.addEventListener('keydown', function (event) {
    if (event.target.tagName === 'BUTTON' && (event.key === 'Enter' || event.key === ' ')) event.stopPropagation();
  });
  function withShortcut(key) {
    return Array.prototype.find.call(element('opis-kontrolki').children, function (node) {
      return node.drabinaControl && node.drabinaControl.shortcuts.indexOf(key) >= 0;
    });
  }
  // Keys typed on without a pause after the name screen ended under them
  // (the twelfth key of a name starts the game) are still the name's, as in
  // keyboard play (keyboard_play.h): they act on no control. A pause, or
  // Return typed into the name, ends the run.
  var kTypingPause = 1000;
  var typing = false;
  var lastKeyAt = 0;
  function typedOn(event) {
    var at = document.activeElement;
    var onName = at && at.tagName === 'INPUT' && element('opis-kontrolki').contains(at);
    var on = typing && event.timeStamp - lastKeyAt < kTypingPause;
    typing = (onName && event.key !== 'Enter') || (on && !onName);
    lastKeyAt = event.timeStamp;
    return on && !onName;
  }
  // A control's own keys act on it as keyboard play's do on the desktop.
  // Esc, where a click anywhere leaves the screen, acts as that click
  // wherever the focus is. A letter or digit (A-D and 1-4 the answers, 5,
  // T and P the helps) acts only while the focus is on one of the screen's
  // buttons, and takes the focus there: typed anywhere else on the page, or
  // said to a speech program there, it does nothing (PHILOSOPHY.md).
  document.addEventListener('keydown', function (event) {
    if (typedOn(event)) return;
    if (event.key === 'Escape') {
      var leave = withShortcut('\u001b');
      if (leave && !leave.disabled) act(leave);
      return;
    }
    var at = document.activeElement;
    var onButton = at && at.tagName === 'BUTTON' && element('opis-kontrolki').contains(at);
    var key = event.key.length === 1 ? event.key.toUpperCase() : '';
    if (!onButton || key.length !== 1 || event.ctrlKey || event.altKey || event.metaKey) return;
    var node = withShortcut(key);
    if (!node) return;
    event.stopPropagation();  // a click, not a key for the game
    if (node.disabled) return;
    node.focus();
    act(node);
  });
})(Module.drabina);
