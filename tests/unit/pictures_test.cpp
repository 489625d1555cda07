// Pictures from files: recognised by content, painted by ShowPicture at
// their size, reported with the path when they can't be loaded.
#include "shell/pictures.h"

#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/datatypes/picture_decoder.h"
#include "platform/handed_out.h"
#include "platform/host/headless/png_file.h"
#include "platform/progdir.h"
#include "shell/program_resources.h"
#include "tests/support/program_run.h"

namespace {

constexpr ULONG kRed = 0xFFFF0000, kScreenGrey = 0xFFAAAAAA;

std::string Jpeg(const BitMap& bm, int subsampling = TJSAMP_444) {
  tjhandle encoder = tjInitCompress();
  unsigned char* out = nullptr;
  unsigned long size = 0;
  tjCompress2(encoder, reinterpret_cast<const unsigned char*>(bm.Pixels.data()), bm.Width, bm.Width * 4, bm.Height,
              TJPF_BGRA, &out, &size, subsampling, 95, 0);
  std::string bytes(reinterpret_cast<char*>(out), size);
  tjFree(out);
  tjDestroy(encoder);
  return bytes;
}

std::string Png(const TestDrawer& drawer, const BitMap& bm) {
  png_file::Write(drawer.Path() / "scratch.png", bm);
  return drawer.Read("scratch.png");
}

std::optional<BitMap> Decode(std::string_view bytes) {
  return picture_decoder::Decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

bool Near(ULONG a, ULONG b) {
  for (int shift = 0; shift < 24; shift += 8) {
    if (std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)) > 3) return false;
  }
  return true;
}

// A headless window for ShowPicture to paint into.
class ShowPictureTest : public testing::Test {
 protected:
  void SetUp() override {
    host::Use(&host_);
    progdir::Use({drawer_.Path()});
    const TagItem tags[] = {{WA_Width, 640}, {WA_Height, 480}, {TAG_DONE, 0}};
    MainWindow = OpenWindowTagList(nullptr, tags);
  }
  void TearDown() override {
    CloseWindow(MainWindow);
    MainWindow = nullptr;
    EXPECT_EQ(platform::Live(), (platform::LiveCounts{0, 0, 0, 0, 0, 0}));
    host::Use(nullptr);
  }
  const BitMap& Frame() { return *host_.Frame(); }

  TestDrawer drawer_;
  host::HeadlessHost host_{{}};
};

}  // namespace

TEST(PictureDecoder, RecognisesPicturesByContentAndRefusesTheRest) {
  TestDrawer scratch;
  const BitMap red = SolidPicture(kRed, 8, 6);
  const std::string jpeg = Jpeg(red);
  const std::string png = Png(scratch, red);
  const std::string hugePng = Png(scratch, SolidPicture(kRed, picture_decoder::kMaxSide + 1, 1));
  // Cut halfway through its compressed rows, a JPEG decodes with a warning:
  // still a picture as far as it goes.
  const std::string tallJpeg = Jpeg(SolidPicture(kRed, 8, 480));
  const std::size_t scan = tallJpeg.find("\xff\xda");
  ASSERT_NE(scan, std::string::npos);
  const std::string cutJpeg = tallJpeg.substr(0, scan + (tallJpeg.size() - scan) / 2);
  struct Case {
    const char* what;
    std::string bytes;
    bool decodes;
    int height = 6;
    bool grey = false;
  };
  const Case cases[] = {
      {"JPEG", jpeg, true},
      {"JPEG, colour at half resolution", Jpeg(red, TJSAMP_420), true},
      {"grey JPEG", Jpeg(red, TJSAMP_GRAY), true, 6, true},
      {"PNG", png, true},
      {"JPEG cut in half", cutJpeg, true, 480},
      {"JPEG header only", jpeg.substr(0, 20), false},
      {"PNG cut short", png.substr(0, png.size() - 20), false},
      {"text", "this is no picture at all", false},
      {"empty", "", false},
      {"too wide", hugePng, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto bm = Decode(c.bytes);
    ASSERT_EQ(bm.has_value(), c.decodes);
    if (!bm) continue;
    EXPECT_EQ(bm->Width, 8);
    EXPECT_EQ(bm->Height, c.height);
    const ULONG pixel = bm->Pixels[13];
    if (c.grey) {
      EXPECT_TRUE((pixel & 0xFF) == ((pixel >> 8) & 0xFF) && (pixel & 0xFF) == ((pixel >> 16) & 0xFF))
          << std::hex << pixel;
    } else {
      EXPECT_TRUE(Near(pixel, kRed)) << std::hex << pixel;
    }
    EXPECT_TRUE(std::all_of(bm->Pixels.begin(), bm->Pixels.end(), [](ULONG pixel) { return pixel >> 24 == 0xFF; }))
        << "every pixel opaque, the rows a cut file lacks too";
  }
}

TEST_F(ShowPictureTest, ASmallerPictureLeavesTheRestOfTheWindow) {
  drawer_.Write("small.jpg", Png(drawer_, SolidPicture(kRed, 100, 50)));  // named .jpg, sniffed as PNG
  ShowPicture("PROGDIR:small.jpg", 10, 20);
  EXPECT_EQ(PixelAt(Frame(), 10, 20), kRed);
  EXPECT_EQ(PixelAt(Frame(), 109, 69), kRed);
  EXPECT_EQ(PixelAt(Frame(), 110, 69), kScreenGrey);
  EXPECT_EQ(PixelAt(Frame(), 9, 20), kScreenGrey);
  EXPECT_EQ(host_.Output(), "");
}

TEST_F(ShowPictureTest, ALargerPictureIsClipped) {
  drawer_.Write("big.png", Png(drawer_, SolidPicture(kRed, 800, 600)));
  ShowPicture("PROGDIR:big.png", 0, 0);
  EXPECT_EQ(PixelAt(Frame(), 639, 479), kRed);
  EXPECT_EQ(Frame().Pixels.size(), 640u * 480u);
}

TEST_F(ShowPictureTest, FailuresWriteTheMessageAndThePathOnOneLine) {
  drawer_.Write("grafika/broken.jpg", "not a picture");
  ShowPicture("PROGDIR:grafika/missing.jpg", 0, 0);
  ShowPicture("PROGDIR:grafika/broken.jpg", 0, 0);
  EXPECT_EQ(host_.Output(), AmigaPL("Wystąpił błąd podczas wczytywania rysunku PROGDIR:grafika/missing.jpg"
                                    "Wystąpił błąd podczas wczytywania rysunku PROGDIR:grafika/broken.jpg"));
  EXPECT_EQ(PixelAt(Frame(), 0, 0), kScreenGrey);
}

TEST_F(ShowPictureTest, APictureObjectKeepsItsBitmapUntilReleased) {
  drawer_.Write("sheet.jpg", Jpeg(SolidPicture(kRed, 64, 32)));
  PictureObject sheet = LoadPictureObject("PROGDIR:sheet.jpg");
  ASSERT_NE(sheet.bitmap, nullptr);
  EXPECT_EQ(sheet.bitmap->Width, 64);
  EXPECT_EQ(platform::Live().pictures, 1u);
  ReleasePictureObject(sheet);
  EXPECT_EQ(sheet.object, nullptr);
  EXPECT_EQ(LoadPictureObject("PROGDIR:nothing.jpg").object, nullptr);
  EXPECT_EQ(host_.Output(), "");  // the caller writes its own message
}

TEST_F(ShowPictureTest, AJpegWithStrayBytesBeforeAMarkerIsShown) {
  // The fixture is a crop of one of the game's pictures with two bytes put
  // before its start-of-scan marker; decoders read it with a warning.
  std::ifstream in(std::filesystem::path(DRABINA_SOURCE_DIR) / "tests/fixtures/pictures/stray-bytes.jpg",
                   std::ios::binary);
  const std::string damaged(std::istreambuf_iterator<char>(in), {});
  constexpr std::size_t kStrayAt = 327;
  ASSERT_EQ(damaged.substr(kStrayAt, 4), "\x5a\xa5\xff\xda");
  const std::string clean = damaged.substr(0, kStrayAt) + damaged.substr(kStrayAt + 2);
  const auto expected = Decode(clean);
  ASSERT_TRUE(expected.has_value());

  drawer_.Write("grafika/stray.jpg", damaged);
  ShowPicture("PROGDIR:grafika/stray.jpg", 0, 0);
  EXPECT_EQ(host_.Output(), "");
  for (int y = 0; y < expected->Height; ++y) {
    for (int x = 0; x < expected->Width; ++x) {
      ASSERT_EQ(PixelAt(Frame(), x, y), expected->Pixels[std::size_t(y) * expected->Width + x]) << x << "," << y;
    }
  }
  EXPECT_EQ(PixelAt(Frame(), expected->Width, 0), kScreenGrey);
}
