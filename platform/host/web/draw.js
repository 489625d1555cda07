// The frame onto the page's canvas: only the rectangles that changed, put
// straight from the program's memory. firstPicture is the page's clock when
// the first frame was drawn, pictures how many were; what waits for the
// first is in afterFirstPicture.
//
// Defines: draw, firstPicture, pictures, afterFirstPicture
// Uses: #canvas
// Loads after wait.js, and before page.js and offline.js, which add to
// afterFirstPicture as they load.
(function (self) {
  // Made, and its first put of pixels paid for (10-30 ms) with one black
  // pixel over black, while the code still compiles, not on the way to the
  // first picture.
  var context = document.getElementById('canvas').getContext('2d', {alpha: false});
  context.putImageData(new ImageData(1, 1), 0, 0);
  var image = null;  // the frame's pixels in the program's memory, as the canvas takes them

  self.firstPicture = 0;
  self.pictures = 0;
  self.afterFirstPicture = [];

  // rgba: the whole frame, R, G, B, A bytes; rects: x, y, width, height each.
  self.draw = function (rgba, width, height, rects) {
    // Memory that grew is a new buffer: the old view no longer reads it.
    if (!image || image.data.buffer !== rgba.buffer || image.data.byteOffset !== rgba.byteOffset) {
      image = new ImageData(rgba, width, height);
    }
    for (var i = 0; i < rects.length; i += 4) {
      context.putImageData(image, 0, 0, rects[i], rects[i + 1], rects[i + 2], rects[i + 3]);
    }
    if (self.pictures++ > 0) return;
    self.firstPicture = performance.now();
    self.afterFirstPicture.forEach(function (then) { then(); });
  };
})(Module.drabina);
