// RectFill and BltBitMapRastPort on bitmaps of the test's own.
#include <gtest/gtest.h>

#include "platform/graphics.h"

namespace {

constexpr ULONG kGrey = 0xFFAAAAAA, kBlack = 0xFF000000, kWhite = 0xFFFFFFFF, kBlue = 0xFF6688BB;

BitMap Filled(int width, int height, ULONG colour) {
  BitMap bm;
  bm.Width = WORD(width);
  bm.Height = WORD(height);
  bm.Pixels.assign(std::size_t(width) * height, colour);
  return bm;
}

// A source whose every pixel tells where it came from.
BitMap Numbered(int width, int height) {
  BitMap bm = Filled(width, height, 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) bm.Pixels[std::size_t(y) * width + x] = 0xFF000000u | ULONG(y) << 12 | ULONG(x);
  return bm;
}

ULONG At(const BitMap& bm, int x, int y) { return bm.Pixels[std::size_t(y) * bm.Width + x]; }

int Count(const BitMap& bm, ULONG colour) { return int(std::count(bm.Pixels.begin(), bm.Pixels.end(), colour)); }

}  // namespace

TEST(RectFill, FillsInclusiveCornersClippedWithTheAPen) {
  struct Case {
    LONG x0, y0, x1, y1;
    int filled;
  };
  const Case cases[] = {
      {2, 3, 4, 5, 9},     // both corners included
      {5, 5, 5, 5, 1},     // one pixel
      {-3, -3, 1, 1, 4},   // clipped at the top-left
      {8, 8, 20, 20, 4},   // clipped at the bottom-right
      {4, 4, 3, 6, 0},     // inverted: nothing
      {-10, 0, -1, 9, 0},  // wholly outside
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x0 << "," << c.y0 << " " << c.x1 << "," << c.y1);
    BitMap bm = Filled(10, 10, kGrey);
    RastPort rp;
    rp.BitMap = &bm;
    SetAPen(&rp, 3);
    SetBPen(&rp, 1);
    RectFill(&rp, c.x0, c.y0, c.x1, c.y1);
    EXPECT_EQ(Count(bm, kBlue), c.filled);
  }
}

TEST(RectFill, PensBeyondThreeWrapAroundTheFourColours) {
  BitMap bm = Filled(4, 1, kGrey);
  RastPort rp;
  rp.BitMap = &bm;
  for (ULONG pen = 4; pen < 8; ++pen) {
    SetAPen(&rp, pen);
    RectFill(&rp, LONG(pen - 4), 0, LONG(pen - 4), 0);
  }
  EXPECT_EQ(bm.Pixels, (std::vector<ULONG>{kGrey, kBlack, kWhite, kBlue}));
}

TEST(BltBitMapRastPort, CopiesWhatLiesInsideBothBitmaps) {
  struct Case {
    const char* what;
    LONG sx, sy, dx, dy, w, h;
    int copied;          // pixels changed in the destination
    int probeX, probeY;  // a destination pixel that was copied
    int fromX, fromY;    // and the source pixel it must hold
  };
  const Case cases[] = {
      {"inside", 1, 2, 3, 4, 5, 6, 30, 3, 4, 1, 2},
      {"off the destination's right and bottom", 0, 0, 17, 18, 8, 8, 3 * 2, 19, 19, 2, 1},
      {"off the destination's left and top", 5, 5, -2, -3, 6, 6, 4 * 3, 0, 0, 7, 8},
      {"beyond the source's edge", 14, 10, 0, 0, 8, 8, 2 * 2, 1, 1, 15, 11},
      {"from before the source's start", -2, -1, 5, 5, 4, 4, 2 * 3, 7, 6, 0, 0},
      {"nothing left", 0, 0, 25, 0, 4, 4, 0, -1, -1, 0, 0},
      {"zero size", 0, 0, 0, 0, 0, 9, 0, -1, -1, 0, 0},
  };
  const BitMap source = Numbered(16, 12);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BitMap dest = Filled(20, 20, kGrey);
    RastPort rp;
    rp.BitMap = &dest;
    BltBitMapRastPort(&source, c.sx, c.sy, &rp, c.dx, c.dy, c.w, c.h, 0xC0);
    EXPECT_EQ(400 - Count(dest, kGrey), c.copied);
    if (c.probeX >= 0) {
      EXPECT_EQ(At(dest, c.probeX, c.probeY), At(source, c.fromX, c.fromY));
    }
  }
}

// A copy of the same picture to the same place again compares only where
// the destination was drawn into since; whatever changed on either side
// in between, the copy leaves its whole area as the source holds it.
TEST(BltBitMapRastPort, ACopyAgainShowsEveryChangeSinceTheLast) {
  struct Case {
    const char* what;
    void (*between)(RastPort& rp, BitMap& source);  // after a copy of the whole source to (0, 0)
    LONG sx, sy, dx, dy, w, h;                      // the copy again
  };
  const Case cases[] = {
      {"the destination drawn into", [](RastPort& rp, BitMap&) { RectFill(&rp, 3, 2, 9, 4); }, 0, 0, 0, 0, 16, 12},
      {"the source drawn into",
       [](RastPort&, BitMap& source) {
         RastPort into;
         into.BitMap = &source;
         SetAPen(&into, 3);
         RectFill(&into, 4, 4, 6, 6);
       },
       0, 0, 0, 0, 16, 12},
      {"another picture in the source's place", [](RastPort&, BitMap& source) { source = Filled(16, 12, kWhite); }, 0,
       0, 0, 0, 16, 12},
      {"a smaller copy of another picture over it",
       [](RastPort& rp, BitMap&) {
         const BitMap other = Filled(4, 3, kWhite);
         BltBitMapRastPort(&other, 0, 0, &rp, 5, 5, 4, 3, 0xC0);
       },
       0, 0, 0, 0, 16, 12},
      {"a part of it copied again",
       [](RastPort& rp, BitMap&) {
         RectFill(&rp, 1, 1, 2, 2);
         RectFill(&rp, 10, 8, 12, 9);
       },
       8, 6, 8, 6, 8, 6},
      {"more of it than a copy before",
       [](RastPort& rp, BitMap& source) {
         *rp.BitMap = Filled(20, 20, kGrey);
         BltBitMapRastPort(&source, 0, 0, &rp, 0, 0, 8, 6, 0xC0);
       },
       0, 0, 0, 0, 16, 12},
      {"the same picture from another column", [](RastPort&, BitMap&) {}, 2, 0, 0, 0, 14, 12},
      {"the same picture from another row", [](RastPort&, BitMap&) {}, 0, 1, 0, 0, 16, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BitMap source = Numbered(16, 12);
    BitMap dest = Filled(20, 20, kGrey);
    RastPort rp;
    rp.BitMap = &dest;
    SetAPen(&rp, 3);
    BltBitMapRastPort(&source, 0, 0, &rp, 0, 0, 16, 12, 0xC0);
    c.between(rp, source);
    BltBitMapRastPort(&source, c.sx, c.sy, &rp, c.dx, c.dy, c.w, c.h, 0xC0);
    for (int y = 0; y < c.h; ++y) {
      for (int x = 0; x < c.w; ++x) {
        ASSERT_EQ(At(dest, int(c.dx) + x, int(c.dy) + y), At(source, int(c.sx) + x, int(c.sy) + y))
            << "at (" << c.dx + x << ", " << c.dy + y << ") of the destination";
      }
    }
  }
}

// A host presents only what drawing recorded: what an operation really
// changed (the rows of a fill, the box around each run of changed rows of a
// copy), clipped to the bitmap, and nothing when every pixel stays.
TEST(Damage, FillsAndCopiesRecordWhatTheyChanged) {
  struct Case {
    const char* what;
    void (*draw)(RastPort&, const BitMap& source);
    std::vector<DamageRect> recorded;
  };
  const Case cases[] = {
      {"a fill", [](RastPort& rp, const BitMap&) { RectFill(&rp, 2, 3, 4, 5); }, {{2, 3, 3, 3}}},
      {"a fill clipped at the bottom right",
       [](RastPort& rp, const BitMap&) { RectFill(&rp, 15, 16, 30, 30); },
       {{15, 16, 5, 4}}},
      {"a fill in the colour already there",
       [](RastPort& rp, const BitMap&) {
         SetAPen(&rp, 0);
         RectFill(&rp, 0, 0, 19, 19);
       },
       {}},
      {"a fill over a stripe of its colour: only the other rows",
       [](RastPort& rp, const BitMap&) {
         RectFill(&rp, 0, 4, 19, 6);
         rp.BitMap->damage.Take();
         RectFill(&rp, 0, 2, 19, 6);
       },
       {{0, 2, 20, 2}}},
      {"a copy clipped at the top left",
       [](RastPort& rp, const BitMap& source) { BltBitMapRastPort(&source, 5, 5, &rp, -2, -3, 6, 6, 0xC0); },
       {{0, 0, 4, 3}}},
      {"the same copy twice records once",
       [](RastPort& rp, const BitMap& source) {
         BltBitMapRastPort(&source, 1, 1, &rp, 3, 4, 5, 6, 0xC0);
         rp.BitMap->damage.Take();
         BltBitMapRastPort(&source, 1, 1, &rp, 3, 4, 5, 6, 0xC0);
       },
       {}},
      {"a copy over a picture drawn over in a small box: that box",
       [](RastPort& rp, const BitMap& source) {
         BltBitMapRastPort(&source, 0, 0, &rp, 0, 0, 16, 12, 0xC0);
         RectFill(&rp, 5, 3, 6, 4);
         rp.BitMap->damage.Take();
         BltBitMapRastPort(&source, 0, 0, &rp, 0, 0, 16, 12, 0xC0);
       },
       {{5, 3, 2, 2}}},
      {"a copy over two boxes far apart: each",
       [](RastPort& rp, const BitMap& source) {
         BltBitMapRastPort(&source, 0, 0, &rp, 0, 0, 16, 12, 0xC0);
         RectFill(&rp, 1, 0, 2, 1);
         RectFill(&rp, 12, 9, 13, 11);
         rp.BitMap->damage.Take();
         BltBitMapRastPort(&source, 0, 0, &rp, 0, 0, 16, 12, 0xC0);
       },
       {{1, 0, 2, 2}, {12, 9, 2, 3}}},
  };
  const BitMap source = Numbered(16, 12);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BitMap dest = Filled(20, 20, kGrey);
    RastPort rp;
    rp.BitMap = &dest;
    SetAPen(&rp, 3);
    c.draw(rp, source);
    EXPECT_EQ(dest.damage.Rects(), c.recorded);
  }
}

// Whatever shape the changes under a copy take, each changed pixel lies in
// a rectangle the copy recorded: a host presents nothing else.
TEST(Damage, ACopyRecordsEveryPixelItChanges) {
  struct Box {
    int left, top, right, bottom;  // both ends included
  };
  struct Case {
    const char* what;
    std::vector<Box> changes;  // drawn over the copied picture before it is copied again
  };
  const Case cases[] = {
      {"lower rows start further left than the first", {{9, 2, 10, 2}, {3, 3, 10, 5}}},
      {"lower rows end further right than the first", {{2, 2, 4, 2}, {2, 3, 12, 5}}},
      {"a staircase down to the left", {{11, 1, 12, 1}, {8, 2, 12, 2}, {5, 3, 12, 3}, {1, 4, 12, 4}}},
      {"a diamond", {{7, 1, 8, 1}, {4, 2, 11, 2}, {1, 3, 14, 3}, {4, 4, 11, 4}, {7, 5, 8, 5}}},
  };
  const BitMap source = Numbered(16, 12);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BitMap dest = Filled(20, 20, kGrey);
    RastPort rp;
    rp.BitMap = &dest;
    BltBitMapRastPort(&source, 0, 0, &rp, 0, 0, 16, 12, 0xC0);
    SetAPen(&rp, 3);
    for (const Box& box : c.changes) RectFill(&rp, box.left, box.top, box.right, box.bottom);
    const BitMap before = dest;
    dest.damage.Take();
    BltBitMapRastPort(&source, 0, 0, &rp, 0, 0, 16, 12, 0xC0);
    const std::vector<DamageRect> recorded = dest.damage.Rects();
    for (int y = 0; y < dest.Height; ++y) {
      for (int x = 0; x < dest.Width; ++x) {
        if (At(before, x, y) == At(dest, x, y)) continue;
        const bool covered = std::any_of(recorded.begin(), recorded.end(), [&](const DamageRect& r) {
          return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
        });
        ASSERT_TRUE(covered) << "the copy changed (" << x << ", " << y << ") but recorded no rectangle over it: "
                             << "the box of a run of changed rows must reach the leftmost and the rightmost "
                                "changed pixel of every row in the run, not only of its first row "
                                "(BltBitMapRastPort.cpp)";
      }
    }
  }
}
