// The committed pictures as files: each decodes to the pixels its artwork
// was drawn with, and is stored as `jpegtran -optimize -copy none` leaves
// it (Huffman tables made for its own data, no metadata), so that no
// picture costs a player more bytes than its pixels need.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/datatypes/picture_decoder.h"

namespace {

namespace fs = std::filesystem;

const fs::path kPictures = fs::path(DRABINA_SOURCE_DIR) / "data" / "grafika";

// FNV-1a over the decoded pixels' R, G, B bytes, row by row, as drawn by
// tools/artwork. A picture drawn anew gives new values here.
const std::map<std::string, std::uint64_t> kDecodedPixels = {
    {"glowny.jpg", 0xedf645abefceaffb},         {"imie.jpg", 0x75968e018a886b3c},
    {"info.jpg", 0x41233efa91264511},           {"menu.jpg", 0x98dbf643df60a1fa},
    {"menu_wcisniete.jpg", 0x41eec0df736474bc}, {"najlepsze_wyniki.jpg", 0xf6124a62d64695b0},
    {"quillmarsh.jpg", 0x05e69a2d912b7ebd},     {"tytulowa.jpg", 0xebe1e2003c99c02d},
    {"vornel.jpg", 0xbc1599ed96610368},         {"wygrana.jpg", 0x8b67e977956b031f},
};

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::uint64_t PixelsHash(const BitMap& bitmap) {
  std::uint64_t hash = 0xcbf29ce484222325;
  for (const ULONG pixel : bitmap.Pixels) {
    for (const int shift : {16, 8, 0}) {
      hash = (hash ^ ((pixel >> shift) & 0xFF)) * 0x100000001b3;
    }
  }
  return hash;
}

std::vector<std::uint8_t> Optimized(const fs::path& path) {
  const std::string command = "jpegtran -optimize -copy none '" + path.string() + "'";
  std::FILE* pipe = popen(command.c_str(), "r");
  std::vector<std::uint8_t> bytes;
  if (pipe == nullptr) return bytes;
  for (int c; (c = std::fgetc(pipe)) != EOF;) bytes.push_back(std::uint8_t(c));
  pclose(pipe);
  return bytes;
}

TEST(PictureFiles, EveryPictureIsInTheTable) {
  for (const auto& entry : fs::directory_iterator(kPictures)) {
    EXPECT_TRUE(kDecodedPixels.contains(entry.path().filename().string())) << entry.path();
  }
  for (const auto& [name, hash] : kDecodedPixels) EXPECT_TRUE(fs::exists(kPictures / name)) << name;
}

TEST(PictureFiles, DecodeToTheirArtworksPixels) {
  for (const auto& [name, hash] : kDecodedPixels) {
    const auto decoded = picture_decoder::Decode(ReadBytes(kPictures / name));
    ASSERT_TRUE(decoded.has_value()) << name;
    EXPECT_EQ(decoded->Width, 640) << name;
    EXPECT_EQ(decoded->Height, 480) << name;
    EXPECT_EQ(PixelsHash(*decoded), hash) << name;
  }
}

TEST(PictureFiles, AreStoredAsJpegtranOptimizesThem) {
  for (const auto& [name, hash] : kDecodedPixels) {
    const auto optimized = Optimized(kPictures / name);
    ASSERT_FALSE(optimized.empty()) << "jpegtran gave nothing for " << name;
    const auto bytes = ReadBytes(kPictures / name);
    EXPECT_TRUE(bytes == optimized) << name << " is " << bytes.size() << " bytes, " << optimized.size()
                                    << " as jpegtran -optimize keeps it: run tools/artwork/regenerate.sh";
  }
}

}  // namespace
