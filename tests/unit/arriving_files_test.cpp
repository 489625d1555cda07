// A host whose shared data comes while the program runs (the browser's
// drawer, fetched during the intro) is asked for each file before it is
// looked for to be read, by its name under PROGDIR:, and a file that
// arrives meanwhile is found; one that never comes is missing. Writing
// asks for nothing, nor does a volume that does not exist here.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/datatypes.h"
#include "platform/dos.h"
#include "platform/host.h"
#include "platform/progdir.h"
#include "tests/support/idle_host.h"
#include "tests/support/program_run.h"

namespace {

namespace fs = std::filesystem;

// Brings a file into the shared folder when the program asks for it, if
// it has that file to bring.
class ArrivingHost final : public IdleHost {
 public:
  void AwaitFile(std::string_view relative) override {
    asked.emplace_back(relative);
    const auto coming =
        std::find_if(toCome.begin(), toCome.end(), [&](const auto& file) { return file.first == relative; });
    if (coming == toCome.end()) return;
    const fs::path place = shared / coming->first;
    fs::create_directories(place.parent_path());
    std::ofstream(place, std::ios::binary) << coming->second;
    toCome.erase(coming);
  }

  fs::path shared;
  std::vector<std::pair<std::string, std::string>> toCome;  // name under PROGDIR:, bytes
  std::vector<std::string> asked;
};

std::string PictureBytes() {
  std::ifstream file(fs::path(DRABINA_SOURCE_DIR) / "data/grafika/vornel.jpg", std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class ArrivingFiles : public testing::Test {
 protected:
  void SetUp() override {
    host_.shared = shared_.Path();
    host::Use(&host_);
    progdir::Use({own_.Path(), shared_.Path()});
  }
  void TearDown() override { host::Use(nullptr); }
  TestDrawer own_, shared_;
  ArrivingHost host_;
};

bool Decodes(const char* name) {
  Object* picture = NewDTObjectA(const_cast<char*>(name), nullptr);
  if (picture == nullptr) return false;
  DisposeDTObject(picture);
  return true;
}

bool Opens(CONST_STRPTR name, LONG mode) {
  BPTR file = Open(name, mode);
  if (file == nullptr) return false;
  Close(file);
  return true;
}

}  // namespace

TEST_F(ArrivingFiles, AFileIsAskedForByItsNameAndFoundOnceItHasCome) {
  struct Case {
    const char* what;
    std::function<bool()> read;
    bool comes;
    std::vector<std::string> asked;
    bool found;
  };
  const Case cases[] = {
      {"a picture, while it comes",
       [] { return Decodes("PROGDIR:grafika/menu.jpg"); },
       true,
       {"grafika/menu.jpg"},
       true},
      {"a question file, while it comes",
       [] { return Opens("PROGDIR:pytania/latwe.apl", MODE_OLDFILE); },
       true,
       {"pytania/latwe.apl"},
       true},
      {"a font's file",
       [] { return Opens("FONTS:xhelveticapl.font", MODE_OLDFILE); },
       true,
       {"fonts/xhelveticapl.font"},
       true},
      {"a name without a volume",
       [] { return Opens("grafika/menu.jpg", MODE_OLDFILE); },
       true,
       {"grafika/menu.jpg"},
       true},
      {"a picture that never comes",
       [] { return Decodes("PROGDIR:grafika/menu.jpg"); },
       false,
       {"grafika/menu.jpg"},
       false},
      {"a file written", [] { return Opens("PROGDIR:higscore.dat", MODE_NEWFILE); }, false, {}, true},
      {"a file on a volume that does not exist here",
       [] { return Opens("RAM:grafika/menu.jpg", MODE_OLDFILE); },
       true,
       {},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(shared_.Path() / "grafika");
    fs::remove_all(shared_.Path() / "pytania");
    fs::remove_all(shared_.Path() / "fonts");
    host_.asked.clear();
    host_.toCome.clear();
    if (c.comes) {
      for (const char* name : {"grafika/menu.jpg", "pytania/latwe.apl", "fonts/xhelveticapl.font"}) {
        host_.toCome.emplace_back(name, PictureBytes());
      }
    }
    const bool found = c.read();
    EXPECT_EQ(host_.asked, c.asked);
    EXPECT_EQ(found, c.found);
  }
}
