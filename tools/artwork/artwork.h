// The ten pictures of the game, each drawn onto a fresh canvas.
#pragma once

#include "canvas.h"
#include "font_metrics.h"

namespace artwork {

// Intro.
void VornelCard(Canvas& canvas);
void QuillmarshCard(Canvas& canvas);
void TitleCard(Canvas& canvas);

// Menu: the background with five buttons and the sheet of their images.
void MenuPictures(Canvas& background, Canvas& sheet);
void InfoPicture(Canvas& canvas);
void NamePicture(Canvas& canvas, const FontMetrics& large);
void BestResultsPicture(Canvas& canvas, const FontMetrics& large);

// Game.
void GamePicture(Canvas& canvas, const FontMetrics& large, const FontMetrics& small);
void PrizePicture(Canvas& canvas, const FontMetrics& large);

// Shared pieces of the house style.
void Backdrop(Canvas& canvas);
// "Drabina" in gold with a glow; cx is the centre, y the baseline.
void WordMark(Canvas& canvas, double cx, double y, double size, double glow = 1.0);
// A ladder in perspective: rails from (x0b, yb)/(x1b, yb) to (x0t, yt)/(x1t, yt).
void LadderArt(Canvas& canvas, double x0b, double x1b, double yb, double x0t, double x1t, double yt, int rungs,
               double alpha = 1.0);
// The three helps' icons: a disc of radius r with its symbol.
enum class Help { Halve, Friend, Audience };
void HelpIcon(Canvas& canvas, Help help, double cx, double cy, double r);
// A thin gold rule fading out at both ends.
void Rule(cairo_t* cr, double x0, double x1, double y, double alpha = 0.8);

}  // namespace artwork
