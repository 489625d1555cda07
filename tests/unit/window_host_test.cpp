// The window hosts' wait loop on a clock of the test's own: how long it
// sleeps, and when, what it posts, and when it gives the program back.
#include "platform/host/window_host.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/handed_out.h"
#include "platform/host_window.h"
#include "platform/intuition.h"

namespace {

// Sleeps on a virtual clock. A key comes at `keyAt`: a sleep that reaches
// it ends there, as a machine's sleep ends when its input comes.
class LoopHost final : public host::WindowHost {
 public:
  bool OpenDisplay() override {
    StartTicks();
    return true;
  }
  void CloseDisplay() override {}
  void WriteOutput(std::string_view) override {}
  struct DateStamp Now() override {
    return {};
  }

  double now = 0;
  std::optional<double> keyAt;
  bool keyPending = false;         // the machine holds a key not yet posted
  std::vector<std::string> slept;  // each sleep: its milliseconds, "for input" when input may end it

 protected:
  double Milliseconds() override { return now; }
  bool Show(BitMap* frame) override {
    if (frame == nullptr || frame->damage.Empty()) return false;
    host_window::TakeChanges();
    return true;
  }
  void Sleep(double milliseconds, bool forInput) override {
    slept.push_back((std::isinf(milliseconds) ? std::string("forever") : std::to_string(int(milliseconds))) +
                    (forInput ? " for input" : ""));
    if (keyPending) {
      keyPending = false;
      Key();
    } else if (keyAt && *keyAt <= now + milliseconds) {
      now = *keyAt;
      keyAt.reset();
      Key();
    } else if (std::isinf(milliseconds)) {
      throw std::runtime_error("slept for ever: no input was to come");
    } else {
      now += milliseconds;
    }
  }
  bool InputPending() override { return keyPending; }

 private:
  void Key() {
    host_window::Post(IDCMP_VANILLAKEY, 'a');
    Stir();
  }
};

class WindowHostLoop : public testing::Test {
 protected:
  void SetUp() override {
    host::Use(&host_);
    const TagItem tags[] = {{WA_IDCMP, IDCMP_INTUITICKS | IDCMP_VANILLAKEY}, {TAG_DONE, 0}};
    window_ = OpenWindowTagList(nullptr, tags);
    ASSERT_NE(window_, nullptr);
    host_window::TakeChanges();  // the first present, made
  }
  void TearDown() override {
    CloseWindow(window_);
    EXPECT_EQ(platform::Live().windows, 0u);
    host::Use(nullptr);
  }

  // What is on the port, taken and replied to: "tick" or "key".
  std::vector<std::string> Taken() {
    std::vector<std::string> taken;
    while (host_window::InputWaiting()) {
      auto* m = reinterpret_cast<IntuiMessage*>(GetMsg(window_->UserPort));
      taken.push_back(m->Class == IDCMP_INTUITICKS ? "tick" : "key");
      ReplyMsg(&m->ExecMessage);
    }
    return taken;
  }

  LoopHost host_;
  Window* window_ = nullptr;
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(WindowHostLoop, SleepsUntilTheNextTickOrTheDeadlineAndStopsOnInput) {
  enum class Before { Nothing, TickTaken, TickTakenThenDrawn, KeyPending };
  enum class Call { WaitForInput, Rest, Pause10 };
  struct Case {
    const char* what;
    Before before;
    std::optional<double> keyAt;
    Call call;
    Lines slept;
    Lines taken;
    double nowAfter;
  };
  const Case cases[] = {
      {"a wait for input sleeps until the tick due, which ends it",
       Before::Nothing,
       std::nullopt,
       Call::WaitForInput,
       {"100 for input"},
       {"tick"},
       100},
      {"input before the tick ends it sooner", Before::Nothing, 30, Call::WaitForInput, {"100 for input"}, {"key"}, 30},
      {"once a tick found nothing new the ticks rest: no timer until input",
       Before::TickTaken,
       5000,
       Call::WaitForInput,
       {"forever for input"},
       {"key"},
       5000},
      {"drawing stirs the ticks again: the next a period after it",
       Before::TickTakenThenDrawn,
       std::nullopt,
       Call::WaitForInput,
       {"100 for input"},
       {"tick"},
       200},
      {"a pause is one sleep: the tick due meanwhile comes at its end",
       Before::Nothing,
       std::nullopt,
       Call::Pause10,
       {"200"},
       {"tick"},
       200},
      {"input in a pause is queued, and the pause sleeps on to its end",
       Before::Nothing,
       50,
       Call::Pause10,
       {"200", "150"},
       {"key", "tick"},
       200},
      {"the first look at an empty port returns at once", Before::Nothing, std::nullopt, Call::Rest, {}, {}, 0},
      {"a look due at once still takes the input the machine holds",
       Before::KeyPending,
       std::nullopt,
       Call::Rest,
       {"1 for input"},
       {"key"},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host_.now = 0;
    host_.OpenDisplay();  // the ticks start afresh
    host_.keyPending = false;
    if (c.before != Before::Nothing && c.before != Before::KeyPending) {
      host_.WaitForInput();
      ASSERT_EQ(Taken(), Lines{"tick"});
    }
    if (c.before == Before::TickTakenThenDrawn) {
      SetAPen(window_->RPort, 2);
      RectFill(window_->RPort, 0, 0, 9, 9);
    }
    host_.keyPending = c.before == Before::KeyPending;
    host_.keyAt = c.keyAt;
    host_.slept.clear();
    switch (c.call) {
      case Call::WaitForInput: host_.WaitForInput(); break;
      case Call::Rest: host_.Rest(); break;
      case Call::Pause10: host_.Pause(10); break;
    }
    EXPECT_EQ(host_.slept, c.slept);
    EXPECT_EQ(Taken(), c.taken);
    EXPECT_EQ(host_.now, c.nowAfter);
  }
}

// A screen that polls: a look with nothing new since the last waits for
// input; one after input or drawing returns at once again.
TEST_F(WindowHostLoop, ALookWithNothingNewSinceTheLastWaits) {
  host_.Rest();
  EXPECT_TRUE(host_.slept.empty());
  host_.keyAt = 40;
  host_.Rest();
  EXPECT_EQ(host_.slept, Lines{"100 for input"});
  EXPECT_EQ(Taken(), Lines{"key"});
  host_.slept.clear();
  host_.Rest();
  EXPECT_TRUE(host_.slept.empty()) << "the key stirred it";
}

// Without a window there is nothing to show or post: a pause only sleeps,
// and a wait returns.
TEST(WindowHostWithoutWindow, APauseOnlySleeps) {
  LoopHost loop;
  host::Use(&loop);
  loop.Pause(5);
  EXPECT_EQ(loop.slept, Lines{"100"});
  EXPECT_EQ(loop.now, 100);
  loop.slept.clear();
  loop.Rest();
  EXPECT_TRUE(loop.slept.empty());
  host::Use(nullptr);
}
