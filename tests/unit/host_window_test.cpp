// How input reaches the window's port: motion and ticks do not pile up,
// other messages queue in order, and the window takes only what it asked for.
#include "platform/host_window.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/handed_out.h"
#include "platform/host/headless/headless_host.h"
#include "platform/host/window_input.h"

namespace {

class HostWindow : public testing::Test {
 protected:
  void SetUp() override {
    host::Use(&host_);
    const TagItem tags[] = {{WA_IDCMP, IDCMP_MOUSEBUTTONS | IDCMP_MOUSEMOVE | IDCMP_INTUITICKS | IDCMP_VANILLAKEY},
                            {TAG_DONE, 0}};
    window_ = OpenWindowTagList(nullptr, tags);
    ASSERT_NE(window_, nullptr);
  }
  void TearDown() override {
    CloseWindow(window_);
    EXPECT_EQ(platform::Live().windows, 0u);
    host::Use(nullptr);
  }

  // Takes and replies to everything queued, each as "class code x,y".
  std::vector<std::string> Drain() {
    std::vector<std::string> taken;
    while (host_window::InputWaiting()) {
      auto* m = reinterpret_cast<IntuiMessage*>(GetMsg(window_->UserPort));
      taken.push_back(std::to_string(m->Class) + " " + std::to_string(m->Code) + " " + std::to_string(m->MouseX) + "," +
                      std::to_string(m->MouseY));
      ReplyMsg(&m->ExecMessage);
    }
    return taken;
  }

  host::HeadlessHost host_{{}};
  Window* window_ = nullptr;
};

}  // namespace

TEST_F(HostWindow, MotionIsQueuedOnceAndFollowsThePointer) {
  host_window::MovePointer(1, 2);
  host_window::Post(IDCMP_MOUSEMOVE, 0);
  host_window::Post(IDCMP_MOUSEBUTTONS, SELECTDOWN);
  host_window::MovePointer(30, 40);
  host_window::Post(IDCMP_MOUSEMOVE, 0);
  EXPECT_EQ(window_->MouseX, 30);
  EXPECT_EQ(window_->MouseY, 40);
  EXPECT_EQ(Drain(), (std::vector<std::string>{"16 0 30,40", "8 104 1,2"}));
}

TEST_F(HostWindow, ATickWaitsForTheLastOneToBeReplied) {
  host_window::Post(IDCMP_INTUITICKS, 0);
  host_window::Post(IDCMP_INTUITICKS, 0);
  auto* tick = GetMsg(window_->UserPort);
  host_window::Post(IDCMP_INTUITICKS, 0);  // taken but not replied: still pending
  EXPECT_FALSE(host_window::InputWaiting());
  ReplyMsg(tick);
  host_window::Post(IDCMP_INTUITICKS, 0);
  EXPECT_EQ(Drain().size(), 1u);
}

// Ticks come about ten times a second while something happens; once one
// has found nothing new, none comes (and the host needs no timer) until
// input or drawing stirs them again.
TEST_F(HostWindow, TicksRestUntilSomethingHappens) {
  enum Op { kPost, kStir, kFocus, kBlur };
  struct Step {
    Op op;
    double at;
    int ticks;       // posted by this step
    double nextDue;  // after it
  };
  constexpr double kNever = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    std::vector<Step> steps;
  };
  const std::vector<Case> cases = {
      {"a tick, then rest however long",
       {{kPost, 99, 0, 100}, {kPost, 100, 1, kNever}, {kPost, 200, 0, kNever}, {kPost, 60000, 0, kNever}}},
      {"input after a rest: the next tick a period later",
       {{kPost, 100, 1, kNever}, {kStir, 3000, 0, 3100}, {kPost, 3050, 0, 3100}, {kPost, 3100, 1, kNever}}},
      {"input while ticks run",
       {{kPost, 100, 1, kNever}, {kStir, 150, 0, 250}, {kStir, 180, 0, 250}, {kPost, 250, 1, kNever}}},
      {"no focus, no ticks; focus back stirs them",
       {{kBlur, 50, 0, kNever},
        {kStir, 60, 0, kNever},
        {kPost, 500, 0, kNever},
        {kFocus, 1000, 0, 1100},
        {kPost, 1100, 1, kNever}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    window_input::Ticks ticks;
    ticks.Start(0);
    for (const Step& step : c.steps) {
      SCOPED_TRACE(step.at);
      switch (step.op) {
        case kPost: ticks.Post(step.at); break;
        case kStir: ticks.Stir(step.at); break;
        case kFocus: ticks.Focus(true, step.at); break;
        case kBlur: ticks.Focus(false, step.at); break;
      }
      EXPECT_EQ(Drain().size(), std::size_t(step.ticks));
      EXPECT_EQ(ticks.NextDue(), step.nextDue);
    }
  }
}

// A screen that polls finds its port empty once at once; another look with
// nothing new since waits for input.
TEST(EmptyLooks, OnlyALookWithNothingNewSinceTheLastWaits) {
  window_input::EmptyLooks looks;
  EXPECT_FALSE(looks.Again());
  EXPECT_TRUE(looks.Again());
  EXPECT_TRUE(looks.Again());
  looks.Stir();
  EXPECT_FALSE(looks.Again());
  EXPECT_TRUE(looks.Again());
}

// A host presents what differs from what it took last: the whole frame at
// first, then the boxes of changed pixels, however much was wiped and drawn
// again in between.
TEST_F(HostWindow, ChangesAreWhatDiffersFromWhatWasTakenLast) {
  RastPort* rp = window_->RPort;
  const auto drawnAndWiped = [rp] {
    SetAPen(rp, 2);
    RectFill(rp, 10, 10, 99, 59);
    SetAPen(rp, 0);
    RectFill(rp, 10, 10, 99, 59);
  };
  EXPECT_EQ(host_window::TakeChanges(), (std::vector<DamageRect>{{0, 0, 640, 480}}));
  EXPECT_TRUE(host_window::TakeChanges().empty()) << "nothing drawn since";
  drawnAndWiped();
  EXPECT_TRUE(host_window::TakeChanges().empty()) << "drawn and wiped back to what was taken";
  drawnAndWiped();
  SetAPen(rp, 3);
  RectFill(rp, 40, 30, 41, 30);
  EXPECT_EQ(host_window::TakeChanges(), (std::vector<DamageRect>{{40, 30, 2, 1}})) << "one box changed";
}

TEST_F(HostWindow, ClassesTheWindowDidNotAskForAreNotSent) {
  host_window::Post(IDCMP_CLOSEWINDOW, 0);
  host_window::Post(IDCMP_RAWKEY, 0x4C);
  host_window::Post(IDCMP_VANILLAKEY, 'a');
  EXPECT_EQ(Drain(), (std::vector<std::string>{"2097152 97 0,0"}));
}

TEST_F(HostWindow, ASecondWindowIsRefused) {
  const TagItem tags[] = {{TAG_DONE, 0}};
  EXPECT_EQ(OpenWindowTagList(nullptr, tags), nullptr);
}
