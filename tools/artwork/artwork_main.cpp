// drabina-artwork [output folder] [font folder] — draws the game's ten
// pictures as 640 × 480 JPEGs. The font folder holds the game's
// xhelveticapl disk font: the rung markers, the name field and the text
// wells follow its baseline and advances.
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

#include "artwork.h"

int main(int argc, char** argv) {
  using namespace artwork;
  const std::string out = argc > 1 ? argv[1] : "data/grafika";
  const std::string fonts = argc > 2 ? argv[2] : "data/fonts";
  const auto large = ReadFontMetrics(fonts, 22), small = ReadFontMetrics(fonts, 15);
  if (!large || !small) {
    std::fprintf(stderr, "cannot read the xhelveticapl font in %s\n", fonts.c_str());
    return 1;
  }
  try {
    auto write = [&](const Canvas& canvas, const char* name) {
      const std::string path = out + "/" + name;
      if (!canvas.WriteJpeg(path)) throw std::runtime_error("cannot write " + path);
      std::printf("%s\n", path.c_str());
    };
    {
      Canvas c;
      VornelCard(c);
      write(c, "vornel.jpg");
    }
    {
      Canvas c;
      QuillmarshCard(c);
      write(c, "quillmarsh.jpg");
    }
    {
      Canvas c;
      TitleCard(c);
      write(c, "tytulowa.jpg");
    }
    {
      Canvas background, sheet;
      MenuPictures(background, sheet);
      write(background, "menu.jpg");
      write(sheet, "menu_wcisniete.jpg");
    }
    {
      Canvas c;
      InfoPicture(c);
      write(c, "info.jpg");
    }
    {
      Canvas c;
      NamePicture(c, *large);
      write(c, "imie.jpg");
    }
    {
      Canvas c;
      GamePicture(c, *large, *small);
      write(c, "glowny.jpg");
    }
    {
      Canvas c;
      PrizePicture(c, *large);
      write(c, "wygrana.jpg");
    }
    {
      Canvas c;
      BestResultsPicture(c, *large);
      write(c, "najlepsze_wyniki.jpg");
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "drabina-artwork: %s\n", e.what());
    return 1;
  }
  return 0;
}
