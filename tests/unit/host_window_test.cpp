// How input reaches the window's port: motion and ticks do not pile up,
// other messages queue in order, and the window takes only what it asked for.
#include "shell/platform/host_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/platform/host/headless/headless_host.h"
#include "shell/platform/internal.h"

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
    while (!window_->UserPort->queue.empty()) {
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
  EXPECT_TRUE(window_->UserPort->queue.empty());
  ReplyMsg(tick);
  host_window::Post(IDCMP_INTUITICKS, 0);
  EXPECT_EQ(Drain().size(), 1u);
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
