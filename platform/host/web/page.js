// The page around the canvas (index.html): its text, shown once the game's
// first picture is (or the program has failed), its manifest and icons,
// linked after the first picture, its buttons, what it says of the saves,
// and the closing card once the program has ended. The page's close button
// is the program's (web_host.cpp).
//
// Defines: saved, closingCard, Module.onAbort
// Uses: state (wait.js), fit (canvas.js), toggleFullscreen (canvas.js),
//   afterFirstPicture (draw.js), announce (mirror.js), Module.textDue,
//   #canvas, #gra, #koniec, #zapisane, #niezapisane, #zapis-nieudany,
//   #pelny-ekran, #jeszcze-raz
// Loads after canvas.js and draw.js, whose fit and afterFirstPicture it
// uses as it loads: after the first picture the text comes first.
(function (self) {
  function element(id) { return document.getElementById(id); }

  function showText() {
    clearTimeout(Module.textDue);
    document.documentElement.classList.remove('wczytywanie');
  }
  self.afterFirstPicture.push(showText);
  Module.onAbort = showText;

  // The manifest and the icons, which the browser fetches once they are
  // linked, after the first picture: before it they took the network from it.
  self.afterFirstPicture.push(function () {
    var links = [['manifest', 'manifest.webmanifest'], ['icon', 'icons/drabina-192.png'],
                 ['apple-touch-icon', 'icons/drabina-192.png']];
    document.querySelector('link[rel=icon]').remove();
    links.forEach(function (link) {
      var tag = document.createElement('link');
      tag.rel = link[0];
      tag.href = link[1];
      document.head.appendChild(tag);
    });
  });

  // After each save (web_host.cpp): whether the storage keeps every result
  // of the visit now. A save it did not keep is said under the game and to
  // a screen reader, the game playing on, until a later save keeps them all.
  self.saved = function (saved) {
    var note = element('zapis-nieudany');
    if (note.hidden === saved) return;
    note.hidden = saved;
    // After the screen's own news, which the program gives next and which
    // would take this one's place before it is read.
    setTimeout(function () {
      self.announce([saved ? 'Wyniki zostały zapisane.' : note.textContent.replace(/\s+/g, ' ')]);
    }, 0);
  };

  // `saved`: the storage keeps every result of the visit.
  self.closingCard = function (saved) {
    element('gra').hidden = true;
    element('koniec').hidden = false;
    element('zapisane').hidden = !saved;
    element('niezapisane').hidden = saved;
    self.state = 3;
  };

  element('canvas').addEventListener('contextmenu', function (event) { event.preventDefault(); });
  element('pelny-ekran').addEventListener('click', function () {
    this.blur();  // the keys go back to the game
    self.toggleFullscreen();
  });
  element('jeszcze-raz').addEventListener('click', function () { location.reload(); });
  self.fit();
})(Module.drabina);
