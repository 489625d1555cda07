// The page's text field for the phone's own keyboard (index.html's #imie):
// laid over the name field while the name screen shows, and focused, so
// the keyboard comes up by itself (or at the first tap on the field);
// hidden on every other screen, so the keyboard goes away when the game
// begins. What the keyboard does to the field (keys, deletions,
// composition, autocorrection, swiped words) goes to the game as keys
// (name_field.cpp). The field keeps no name of its own: outside a
// composition it holds the game's name, as the keys that type it.
(function (self) {
  var form = document.getElementById('pole-imienia');
  var field = document.getElementById('imie');
  var name = '';        // the game's name, in the keys that type it
  var told = '';        // the field's text as the game has been told it
  var composing = false;
  // A paste or a drop is not typing.
  var kNotTyping = ['insertFromPaste', 'insertFromPasteAsQuotation', 'insertFromDrop', 'insertFromYank'];

  function settle() {
    if (composing || field.value === name) return;
    field.value = told = name;
  }

  // From the program: where the name field is, in frame pixels
  // {x, y, width, height}, and the name typed so far; no box on any other
  // screen.
  self.nameField = function (box, typed) {
    if (!box) {
      field.blur();
      form.hidden = true;
      return;
    }
    var canvas = document.getElementById('canvas');
    form.style.left = 100 * box.x / canvas.width + '%';
    form.style.top = 100 * box.y / canvas.height + '%';
    form.style.width = 100 * box.width / canvas.width + '%';
    form.style.height = 100 * box.height / canvas.height + '%';
    name = typed.toLowerCase();
    if (form.hidden) {
      form.hidden = false;
      field.value = told = name;
      field.focus();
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
    self.fieldEdit = [told, field.value];
    told = field.value;
    Module._drabina_field_edited();
    if (!composing) setTimeout(settle, 0);
  });
  // Enter from a keyboard that sends no Enter key submits the form instead.
  form.addEventListener('submit', function (event) {
    event.preventDefault();
    Module._drabina_field_return();
  });
})(Module.drabina);
