// The artwork tool's fixed palette, its icon-file writer and its picture.
#include "expected_palette.h"
#include "ico_file.h"
#include "ico_writer.h"
#include "icon_bitmap.h"
#include "palette.h"
#include "wire_in_slot.h"

#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using artwork::IconDepth;

// Borrows the array's bytes as an unsigned span without copying, so the view is valid only while
// bytes lives unchanged.
resfmt::ByteView view(const QByteArray& bytes) {
  return {reinterpret_cast<const std::uint8_t*>(bytes.constData()),
          static_cast<std::size_t>(bytes.size())};
}

TEST(FixedPalette, MatchesTheCubeRampsAndBlackLayout) {
  const auto expected = resfmt::expectedIconPalette();
  const artwork::Palette& palette = artwork::fixedPalette();
  for (std::size_t i = 0; i < palette.size(); ++i) {
    // The mask drops the alpha byte, so only the colour is compared.
    EXPECT_EQ(palette[i] & 0xffffff, expected[i]) << "entry " << i;
  }
  // Landmarks, written out so that a mistake shared with the expectation shows.
  const struct {
    std::size_t index;
    QRgb colour;
  } landmarks[] = {
      {0, qRgb(255, 255, 255)}, {1, qRgb(255, 255, 204)}, {35, qRgb(255, 0, 0)},
      {214, qRgb(0, 0, 51)},    {215, qRgb(238, 0, 0)},   {224, qRgb(17, 0, 0)},
      {225, qRgb(0, 238, 0)},   {235, qRgb(0, 0, 238)},   {245, qRgb(238, 238, 238)},
      {254, qRgb(17, 17, 17)},  {255, qRgb(0, 0, 0)},
  };
  // The landmarks show entries 0 to 214 running from white to (0,0,51), then ten-entry ramps of
  // red, green, blue and grey, each from 238 down to 17, and black last at 255.
  for (const auto& landmark : landmarks) {
    EXPECT_EQ(palette[landmark.index] & 0xffffff, landmark.colour & 0xffffff)
        << "entry " << landmark.index;
  }
}

TEST(FixedPalette, MapsColoursToTheNearestEntry) {
  const artwork::Palette& palette = artwork::fixedPalette();
  for (std::size_t i = 0; i < palette.size(); ++i) {
    // Each entry must map back to its own index, so a colour held twice, which would resolve to
    // its earlier slot, fails here.
    EXPECT_EQ(artwork::nearestPaletteIndex(palette[i]), i) << "entry " << i << " maps to itself";
  }
  const struct {
    const char* name;
    QRgb colour;
    std::size_t index;
  } cases[] = {
      {"almost red", qRgb(250, 3, 2), 35},
      {"mid grey goes to the grey ramp", qRgb(128, 128, 128), 249},
      {"near black stays on the ramp", qRgb(10, 10, 10), 254},
      {"alpha is ignored", qRgba(255, 255, 255, 0), 0},
  };
  // Worked cases: (250,3,2) is 5, 3 and 2 off pure red at 35 but 12 off the 238 red at 215;
  // (10,10,10) is 7 per channel from the 17 grey at 254 and 10 from black at 255.
  for (const auto& c : cases) EXPECT_EQ(artwork::nearestPaletteIndex(c.colour), c.index) << c.name;
}

TEST(IcoWriter, WritesOpaqueUncompressedBitmapsWithClearMasks) {
  QImage odd(5, 3, QImage::Format_ARGB32);
  odd.fill(qRgba(250, 3, 2, 0));  // transparent input must still come out opaque
  odd.setPixel(0, 0, qRgb(0, 0, 255));
  QImage large(256, 256, QImage::Format_RGB32);
  large.fill(qRgb(10, 20, 30));
  large.setPixel(255, 0, qRgb(1, 2, 3));

  // Mixes an indexed image and two direct ones, using the 5 by 3 image twice, so each depth is
  // checked on the same odd-sized source.
  const QByteArray file = artwork::writeIco(
      {{odd, IconDepth::Indexed8}, {large, IconDepth::Argb32}, {odd, IconDepth::Argb32}});
  const auto entries = resfmt::readIcoFile(view(file));
  ASSERT_EQ(entries.size(), 3u);

  const resfmt::IconBitmap indexed = resfmt::readIconBitmap(entries[0].image);
  EXPECT_EQ(entries[0].bitCount, 8);
  EXPECT_EQ(indexed.width, 5);
  EXPECT_EQ(indexed.height, 3);
  EXPECT_EQ(indexed.compression, 0u);
  EXPECT_TRUE(indexed.maskClear);
  // Pixels come back top row first, so index 0 is the blue top-left pixel and index 1 its
  // transparent neighbour, now opaque palette red.
  EXPECT_EQ(indexed.pixels[0], 0xff0000ffu) << "top left, blue";
  EXPECT_EQ(indexed.pixels[1], 0xffff0000u) << "mapped to palette red";
  EXPECT_EQ(indexed.pixels.back(), 0xffff0000u);

  EXPECT_EQ(entries[1].width, 256);
  const resfmt::IconBitmap full = resfmt::readIconBitmap(entries[1].image);
  EXPECT_EQ(full.width, 256);
  EXPECT_EQ(full.bitCount, 32);
  // Index 255 is the last pixel of the top row of the 256-wide image; 0xff0a141e is the fill
  // (10,20,30) with full alpha.
  EXPECT_EQ(full.pixels[255], 0xff010203u) << "top right keeps its exact colour";
  EXPECT_EQ(full.pixels.back(), 0xff0a141eu);
  EXPECT_TRUE(full.maskClear);

  const resfmt::IconBitmap direct = resfmt::readIconBitmap(entries[2].image);
  // The transparent fill must still come out with alpha 255 in the direct image.
  for (std::uint32_t pixel : direct.pixels) EXPECT_EQ(pixel >> 24, 0xffu);
}

TEST(IcoWriter, RejectsImagesAnIconCannotHold) {
  // An empty list, a null image and a side over 256 each throw.
  EXPECT_THROW(artwork::writeIco({}), std::invalid_argument);
  EXPECT_THROW(artwork::writeIco({{QImage(), IconDepth::Argb32}}), std::invalid_argument);
  QImage tooWide(257, 16, QImage::Format_RGB32);
  tooWide.fill(Qt::white);
  EXPECT_THROW(artwork::writeIco({{tooWide, IconDepth::Argb32}}), std::invalid_argument);
}

TEST(ArtworkPicture, FillsTheRequestedSizeOnWhite) {
  for (const QSize size : {QSize(168, 122), QSize(48, 48), QSize(16, 16)}) {
    const QImage image = artwork::renderWireInSlot(size);
    EXPECT_EQ(image.size(), size);
    EXPECT_EQ(image.pixel(0, 0) & 0xffffff, 0xffffffu);
    EXPECT_EQ(image.pixel(size.width() - 1, size.height() - 1) & 0xffffff, 0xffffffu);
  }
  // A zero size yields a null image rather than a blank one.
  EXPECT_TRUE(artwork::renderWireInSlot(QSize(0, 0)).isNull());
}

}  // namespace

int main(int argc, char** argv) {
  // The picture's letters need a font database, which needs a GUI application.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The application must exist before the tests run; the offscreen platform is used only when none
  // is chosen, so the tests run without a display.
  QGuiApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
