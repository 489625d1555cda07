// The page around the canvas (index.html): its buttons, and the closing
// card once the program has ended and its files are stored. The page's
// close button is the program's (web_host.cpp).
(function (self) {
  function element(id) { return document.getElementById(id); }

  self.closingCard = function () {
    self.afterStoring(function (kept) {
      element('gra').hidden = true;
      element('koniec').hidden = false;
      element('zapisane').hidden = !kept;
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
