// Two copies of the game each load the table at start and save it at the
// end. A save that finds the file changed since its load puts this run's
// results, in the order they were made, into the table as the file holds
// it now; when nothing else wrote, the file is the run's own table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "records/high_scores.h"
#include "records/new_results.h"
#include "tests/support/program_run.h"

namespace {

struct Row {
  std::string name;
  LONG score;
};

// The file of a table whose first rows are these, the rest as they start out.
std::string TableFile(const std::vector<Row>& rows) {
  HighScoreTableData table = InitialHighScoreTable();
  for (std::size_t row = 0; row < rows.size(); ++row) {
    std::memset(table.names[row], 0, kHighScoreNameSize);
    std::memcpy(table.names[row], rows[row].name.data(), rows[row].name.size());
    table.scores[row] = rows[row].score;
  }
  return HighScoreText(table);
}

void Enter(const Row& result) {
  UBYTE name[kHighScoreNameSize] = {};
  std::memcpy(name, result.name.data(), result.name.size());
  EnterResult(name, result.score);
}

class HighScoreMerge : public HostedTest {
 protected:
  void SetUp() override {
    HostedTest::SetUp();
    HighScoreTable = InitialHighScoreTable();
  }
};

}  // namespace

TEST_F(HighScoreMerge, ThisRunsResultsGoIntoTheTableAsStoredNow) {
  const std::string atStart = TableFile({{"ALA", 7}, {"OLA", 3}});
  // The equal scores show that the results go in in turn, each below the
  // equal rows already there, or in the last row's place.
  const std::vector<Row> results = {{"ZOE", 8}, {"EWA", 3}, {"IGA", 3}};
  struct Case {
    const char* what;
    bool otherSaved;
    std::string storedNow;  // what the file holds at the save
    std::string saved;
  };
  const Case cases[] = {
      {"nobody else saved", false, "", TableFile({{"ZOE", 8}, {"ALA", 7}, {"OLA", 3}, {"EWA", 3}, {"IGA", 3}})},
      {"another copy saved its results", true, TableFile({{"ALA", 7}, {"JAN", 5}, {"OLA", 3}, {"PIOTR", 3}}),
       TableFile({{"ZOE", 8}, {"ALA", 7}, {"JAN", 5}, {"OLA", 3}, {"PIOTR", 3}, {"EWA", 3}, {"IGA", 3}})},
      {"the file was removed", true, "", TableFile({{"ZOE", 8}, {"EWA", 3}, {"IGA", 3}})},
      {"another copy filled the table", true, TableFile(std::vector<Row>(10, {"TEN", 3})),
       TableFile({{"ZOE", 8},
                  {"TEN", 3},
                  {"TEN", 3},
                  {"TEN", 3},
                  {"TEN", 3},
                  {"TEN", 3},
                  {"TEN", 3},
                  {"TEN", 3},
                  {"TEN", 3},
                  {"IGA", 3}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    drawer_.Write("higscore.dat", atStart);
    HighScoreTable = InitialHighScoreTable();
    LoadHighScores();
    for (const Row& result : results) Enter(result);
    if (c.otherSaved && c.storedNow.empty()) std::filesystem::remove(drawer_.Path() / "higscore.dat");
    if (!c.storedNow.empty()) drawer_.Write("higscore.dat", c.storedNow);
    SaveHighScores();
    EXPECT_EQ(drawer_.Read("higscore.dat"), c.saved);
    // A second save finds its own file and adds nothing again.
    SaveHighScores();
    EXPECT_EQ(drawer_.Read("higscore.dat"), c.saved);
  }
}

TEST_F(HighScoreMerge, TheFileUnchangedIsSavedAsTheRunsOwnTable) {
  // The old file has bytes no save writes: a save of the run's own table
  // leaves them out, a save that took the file for another copy's would not.
  const std::string atStart = "ALA\n 7\nOLA\n+3\nPONAD\n1\n";
  drawer_.Write("higscore.dat", atStart);
  LoadHighScores();
  Enter({"EWA", 5});
  const std::string own = HighScoreText(HighScoreTable);
  SaveHighScores();
  EXPECT_EQ(drawer_.Read("higscore.dat"), own);
  EXPECT_EQ(own.substr(0, 18), "ALA\n7\nEWA\n5\nOLA\n3\n");
}

TEST(NewResults, TheKeptResultsEnterEveryTableAsAllOfThemWould) {
  std::mt19937 random(21);
  const auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  for (int trial = 0; trial < 2000; ++trial) {
    SCOPED_TRACE(trial);
    // Few scores, so that ties, and ties at the last row, come often.
    const int highest = between(0, 4);
    HighScoreTableData table = InitialHighScoreTable();
    std::vector<LONG> scores(kHighScoreRows);
    for (LONG& score : scores) score = between(-1, highest);
    std::sort(scores.rbegin(), scores.rend());
    std::copy(scores.begin(), scores.end(), table.scores);

    HighScoreTableData withAll = table;
    std::vector<NewResult> kept;
    const int results = between(0, 60);
    for (int n = 0; n < results; ++n) {
      UBYTE name[kHighScoreNameSize] = {};
      std::snprintf(reinterpret_cast<char*>(name), sizeof name, "P%d", n);
      const LONG score = between(0, highest);
      EnterHighScore(withAll, name, score);
      KeepNewResult(kept, name, score);
    }
    EXPECT_LE(kept.size(), std::size_t(highest + 1) * (kHighScoreRows + 1));
    HighScoreTableData withKept = table;
    for (const NewResult& result : kept) EnterHighScore(withKept, result.name, result.score);
    ASSERT_EQ(HighScoreText(withKept), HighScoreText(withAll));
  }
}
