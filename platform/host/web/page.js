// The page around the canvas (index.html): its text, shown once the game's
// first picture is (or the program has failed), its manifest and icons,
// linked after the first picture, its buttons, and the closing card once
// the program has ended and its files are stored. The page's close button
// is the program's (web_host.cpp).
//
// Defines: closingCard, Module.onAbort
// Uses: state (wait.js), fit (canvas.js), toggleFullscreen (canvas.js),
//   afterFirstPicture (draw.js), afterStoring (storage.js), Module.textDue,
//   #canvas, #gra, #koniec, #zapisane, #niezapisane, #pelny-ekran,
//   #jeszcze-raz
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

  // `written`: the program's last save reached its files. The card says the
  // results are saved only when the storage kept them too; where the
  // storage keeps nothing, the note at the top has said so already.
  self.closingCard = function (written) {
    self.afterStoring(function (kept) {
      element('gra').hidden = true;
      element('koniec').hidden = false;
      element('zapisane').hidden = !(kept && written);
      element('niezapisane').hidden = !kept || written;
      self.state = 3;
    });
  };

  element('canvas').addEventListener('contextmenu', function (event) { event.preventDefault(); });
  element('pelny-ekran').addEventListener('click', function () {
    this.blur();  // the keys go back to the game
    self.toggleFullscreen();
  });
  element('jeszcze-raz').addEventListener('click', function () { location.reload(); });
  self.fit();
})(Module.drabina);
