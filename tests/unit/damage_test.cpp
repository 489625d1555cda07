// How the rectangles drawing changed are kept until a host presents them.
#include "platform/graphics/damage.h"

#include <gtest/gtest.h>

namespace {

// Whether some kept rectangle holds every pixel of `rect`.
bool Covered(const std::vector<DamageRect>& kept, const DamageRect& rect) {
  for (const DamageRect& k : kept) {
    if (k.x <= rect.x && k.y <= rect.y && k.x + k.width >= rect.x + rect.width &&
        k.y + k.height >= rect.y + rect.height)
      return true;
  }
  return false;
}

}  // namespace

TEST(Damage, MergesRectanglesThatOverlapOrNearlyTouch) {
  struct Case {
    const char* what;
    std::vector<DamageRect> added;
    std::vector<DamageRect> kept;
  };
  const Case cases[] = {
      {"far apart stay apart", {{0, 0, 10, 10}, {100, 100, 10, 10}}, {{0, 0, 10, 10}, {100, 100, 10, 10}}},
      {"overlapping become their union", {{0, 0, 10, 10}, {5, 5, 10, 10}}, {{0, 0, 15, 15}}},
      {"a gap of a few pixels is presented with them", {{0, 0, 10, 10}, {15, 0, 10, 10}}, {{0, 0, 25, 10}}},
      {"a gap of eight pixels is not", {{0, 0, 10, 10}, {18, 0, 10, 10}}, {{0, 0, 10, 10}, {18, 0, 10, 10}}},
      {"one inside another adds nothing", {{0, 0, 100, 100}, {10, 10, 5, 5}}, {{0, 0, 100, 100}}},
      {"a bridge joins two", {{0, 0, 10, 10}, {40, 0, 10, 10}, {8, 0, 34, 4}}, {{0, 0, 50, 10}}},
      {"empty ones are dropped", {{0, 0, 0, 10}, {5, 5, 10, -1}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Damage damage;
    for (const DamageRect& rect : c.added) damage.Add(rect);
    EXPECT_EQ(damage.Rects(), c.kept);
    EXPECT_EQ(damage.Take(), c.kept);
    EXPECT_TRUE(damage.Empty());
  }
}

// Many scattered changes stay a few rectangles, and none is lost.
TEST(Damage, KeepsAFewRectanglesThatHoldEveryChange) {
  Damage damage;
  std::vector<DamageRect> added;
  for (int i = 0; i < 40; ++i) {
    added.push_back({(i * 97) % 600, (i * 53) % 440, 3, 3});
    damage.Add(added.back());
  }
  EXPECT_LE(damage.Rects().size(), 8u);
  for (const DamageRect& rect : added) EXPECT_TRUE(Covered(damage.Rects(), rect)) << rect.x << "," << rect.y;
}
