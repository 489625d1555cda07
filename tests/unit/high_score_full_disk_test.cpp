// A disk that fills while the table is saved: the new file is made, but its
// bytes find no room. The old table must stay whole and nothing be left
// beside it.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "records/high_scores.h"
#include "tests/support/program_run.h"

namespace {

// Files may be made but not grow by one byte while it lives: as a full
// disk, for this process only.
class NoRoomToGrow {
 public:
  NoRoomToGrow() {
    getrlimit(RLIMIT_FSIZE, &saved_);
    savedSignal_ = std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of killing the process
    const rlimit none = {0, saved_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~NoRoomToGrow() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, savedSignal_);
  }
  NoRoomToGrow(const NoRoomToGrow&) = delete;
  NoRoomToGrow& operator=(const NoRoomToGrow&) = delete;

 private:
  rlimit saved_{};
  void (*savedSignal_)(int) = SIG_DFL;
};

}  // namespace

class HighScoreFullDisk : public HostedTest {};

TEST_F(HighScoreFullDisk, ASaveWithNoRoomKeepsTheOldTableWhole) {
  const std::string old = "KEEP ME\n12\n";
  drawer_.Write("higscore.dat", old);
  LoadHighScores();
  HighScoreTable.scores[0] = 13;
  {
    NoRoomToGrow full;
    SaveHighScores();
  }
  EXPECT_EQ(drawer_.Read("higscore.dat"), old);
  // The lock file takes no room.
  EXPECT_EQ(drawer_.Names(), (std::vector<std::string>{"higscore.dat", "higscore.dat.lock"}));
}
