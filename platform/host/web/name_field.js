// The name screen's text field, made for the screen's copy (mirror.js) and
// typed into by the phone's own keyboard: focused when the name screen
// shows, so the keyboard comes up by itself (or at the first tap on the
// field), and gone with the screen, so the keyboard goes when the game
// begins. What the keyboard does to the field (keys, deletions,
// composition, autocorrection, swiped words) goes to the game as keys
// (name_field.cpp). The field keeps no name of its own: outside a
// composition it holds the game's name, as the keys that type it.
//
// Defines: nameField, fieldEdit
// Uses: Module._drabina_field_edited, Module._drabina_field_return
// Loads after wait.js; mirror.js makes the field once the program runs.
(function (self) {
  // A paste or a drop is not typing.
  var kNotTyping = ['insertFromPaste', 'insertFromPasteAsQuotation', 'insertFromDrop', 'insertFromYank'];

  // A new field in its form; the form's typed(name) tells it the name the
  // game holds, and focuses the field the first time (focusedItself).
  self.nameField = function () {
    var form = document.createElement('form');
    var field = document.createElement('input');
    form.id = 'pole-imienia';
    field.id = 'imie';
    field.type = 'text';
    field.autocomplete = 'off';
    field.spellcheck = false;
    // The attribute: WebKitGTK has no enterKeyHint property, and a phone's browser reads the attribute.
    field.setAttribute('enterkeyhint', 'go');
    field.setAttribute('autocapitalize', 'none');
    field.setAttribute('autocorrect', 'off');
    form.appendChild(field);

    var name = null;  // the game's name, in the keys that type it
    var told = '';    // the field's text as the game has been told it
    var composing = false;

    function settle() {
      if (composing || field.value === name) return;
      field.value = told = name;
    }

    form.typed = function (typed) {
      var first = name === null;
      name = typed.toLowerCase();
      if (first) {
        field.value = told = name;
        field.focus();
        // For the phone's keyboard, not a keyboard's focus on the controls
        // (mirror.js), which would be carried onto the game's first answer.
        form.focusedItself = true;
      }
      settle();
    };

    field.addEventListener('beforeinput', function (event) {
      if (kNotTyping.indexOf(event.inputType) >= 0) event.preventDefault();
    });
    field.addEventListener('compositionstart', function () { composing = true; });
    field.addEventListener('compositionend', function () {
      composing = false;
      setTimeout(settle, 0);  // once the game has taken the keys
    });
    field.addEventListener('input', function () {
      self.fieldEdit = [told, field.value, name || ''];
      told = field.value;
      Module._drabina_field_edited();
      if (!composing) setTimeout(settle, 0);
    });
    // Enter from a keyboard that sends no Enter key submits the form instead.
    form.addEventListener('submit', function (event) {
      event.preventDefault();
      Module._drabina_field_return();
    });
    return form;
  };
})(Module.drabina);
