// Reads the compiled Windows resources back and checks what a Windows build of the
// program would carry: the version record, the icon group with its seven images,
// and the manifest, all in U.S. English.
#include "expected_palette.h"
#include "ico_file.h"
#include "icon_bitmap.h"
#include "res_file.h"
#include "version_record.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace resfmt;

// Language 0x0409, the only one any compiled resource may carry, and the numeric ids the tests
// look resources up by.
constexpr std::uint16_t kUsEnglish = 0x0409;
constexpr std::uint16_t kVersionId = 1;
constexpr std::uint16_t kIconGroupId = 102;
constexpr std::uint16_t kManifestId = 1;

// Only the exact value true counts, so an unset or differently spelt CI variable leads to a skip.
bool runningUnderCi() {
  const char* ci = std::getenv("CI");
  return ci != nullptr && std::string(ci) == "true";
}

// Loads every resource from the file named by KESTRAVA_RES_FILE before each test; an empty name
// means no resource compiler was found, which fails the test under CI and skips it elsewhere.
class CompiledResources : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string path = KESTRAVA_RES_FILE;
    if (path.empty()) {
      if (runningUnderCi()) {
        FAIL() << "x86_64-w64-mingw32-windres was not found: the resources were not compiled";
      }
      GTEST_SKIP() << "x86_64-w64-mingw32-windres not installed";
    }
    // readFileBytes throws FormatError when the file cannot be opened, which fails the test here.
    resources_ = readResFile(readFileBytes(path));
  }

  // Finds one resource by numeric type and id; a miss throws with both numbers in the message
  // instead of handing callers a null to dereference.
  const Resource& resource(std::uint16_t type, std::uint16_t name) const {
    const Resource* found = findResource(resources_, type, name);
    if (found == nullptr) {
      throw FormatError("no resource of type " + std::to_string(type) + " named " +
                        std::to_string(name));
    }
    return *found;
  }

  VersionBlock versionRecord() const {
    return readVersionRecord(resource(kTypeVersion, kVersionId).data);
  }

  std::vector<Resource> resources_;
};

// Converts UTF-16 keys and names to UTF-8 for comparison with literals and for failure messages.
std::string narrow(const std::u16string& text) {
  return QString::fromStdU16String(text).toStdString();
}

TEST_F(CompiledResources, HoldsVersionIconsAndManifestOnlyAllInUsEnglish) {
  std::set<std::pair<int, int>> found;
  // Named types or ids stop the test, since the set below holds numbers only.
  for (const Resource& r : resources_) {
    ASSERT_TRUE(r.type.number.has_value()) << "named resource type " << narrow(r.type.name);
    ASSERT_TRUE(r.name.number.has_value()) << "resource with a name: " << narrow(r.name.name);
    EXPECT_EQ(r.language, kUsEnglish) << "type " << *r.type.number << " id " << *r.name.number;
    found.insert({*r.type.number, *r.name.number});
  }
  const std::set<std::pair<int, int>> expected = {{kTypeVersion, kVersionId},
                                                  {kTypeGroupIcon, kIconGroupId},
                                                  {kTypeManifest, kManifestId},
                                                  {kTypeIcon, 1},
                                                  {kTypeIcon, 2},
                                                  {kTypeIcon, 3},
                                                  {kTypeIcon, 4},
                                                  {kTypeIcon, 5},
                                                  {kTypeIcon, 6},
                                                  {kTypeIcon, 7}};
  EXPECT_EQ(found, expected);
  // The set collapses duplicates, so the size check catches them: two resources with icon id 3
  // give a set of 10 but 11 resources.
  EXPECT_EQ(resources_.size(), expected.size()) << "a resource appears twice";
}

TEST_F(CompiledResources, VersionRecordFixedPartGivesVersion2100) {
  const VersionBlock root = versionRecord();
  EXPECT_EQ(narrow(root.key), "VS_VERSION_INFO");
  EXPECT_EQ(root.type, 0);
  // The fixed part is 13 dwords, 52 bytes, read below at steps of four.
  ASSERT_EQ(root.valueLength, 52);
  ASSERT_EQ(root.value.size(), 52u);
  const struct {
    const char* field;
    std::size_t offset;
    std::uint32_t value;
  } fields[] = {
      {"signature", 0, 0xfeef04bd},
      {"structure version", 4, 0x00010000},
      {"file version, high", 8, 0x00020001},
      {"file version, low", 12, 0x00000000},
      {"product version, high", 16, 0x00020001},
      {"product version, low", 20, 0x00000000},
      {"file flags mask", 24, 0},
      {"file flags", 28, 0},
      {"operating system", 32, 4},
      {"file type", 36, 1},
      {"file subtype", 40, 0},
      {"file date, high", 44, 0},
      {"file date, low", 48, 0},
  };
  for (const auto& field : fields) {
    EXPECT_EQ(le32(root.value, field.offset), field.value) << field.field;
  }
}

TEST_F(CompiledResources, VersionRecordHasStringTableThenTranslation) {
  const VersionBlock root = versionRecord();
  ASSERT_EQ(root.children.size(), 2u);
  EXPECT_EQ(narrow(root.children[0].key), "StringFileInfo");
  EXPECT_EQ(narrow(root.children[1].key), "VarFileInfo");

  const VersionBlock& strings = root.children[0];
  ASSERT_EQ(strings.children.size(), 1u);
  const VersionBlock& table = strings.children[0];
  // The table key joins language 0409 with code page 04b0, which is 1200 in hex, the same pair the
  // Translation entry lists.
  EXPECT_EQ(narrow(table.key), "040904b0");
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"CompanyName", ""},
      {"LegalCopyright", ""},
      {"FileVersion", "2.1.0.0"},
      {"FileDescription", ""},
      {"ProductVersion", ""},
      {"ProductName", ""},
      {"OriginalFilename", "Kestrava_64-bit.exe"},
      {"InternalName", ""},
      {"LongVersion", ""},
      {"PackageInfo", ""},
      {"Release", "Final"},
  };
  ASSERT_EQ(table.children.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const VersionBlock& entry = table.children[i];
    EXPECT_EQ(narrow(entry.key), expected[i].first) << "entry " << i;
    // Type 1 marks a text value, against the binary value of the Translation entry checked below.
    EXPECT_EQ(entry.type, 1) << expected[i].first;
    EXPECT_EQ(narrow(entry.text()), expected[i].second) << expected[i].first;
    // An empty entry carries at most the terminator, never stray text.
    const std::size_t textWords = expected[i].second.size();
    EXPECT_LE(entry.valueLength, textWords + 1) << expected[i].first;
  }

  const VersionBlock& variables = root.children[1];
  ASSERT_EQ(variables.children.size(), 1u);
  const VersionBlock& translation = variables.children[0];
  EXPECT_EQ(narrow(translation.key), "Translation");
  EXPECT_EQ(translation.type, 0);
  // Translation holds two 16-bit words, language then code page.
  ASSERT_EQ(translation.value.size(), 4u);
  EXPECT_EQ(le16(translation.value, 0), kUsEnglish);
  EXPECT_EQ(le16(translation.value, 2), 1200) << "Unicode code page";
}

// One icon image as the group should list it: its resource id, its side in pixels and its bits per
// pixel.
struct IconExpectation {
  std::uint16_t id;
  int side;
  int bitCount;
};

// Group order and ids: the three 8-bit sizes first, then the 32-bit images from 256 down to 16.
constexpr IconExpectation kIcons[] = {
    {1, 48, 8}, {2, 32, 8}, {3, 16, 8}, {4, 256, 32}, {5, 48, 32}, {6, 32, 32}, {7, 16, 32},
};

TEST_F(CompiledResources, IconGroupListsSevenImagesInOrder) {
  const Bytes& group = resource(kTypeGroupIcon, kIconGroupId).data;
  // Group header: a zero word, the type word and the image count; 14-byte entries follow from
  // offset 6.
  EXPECT_EQ(le16(group, 0), 0);
  EXPECT_EQ(le16(group, 2), 1) << "icon, not cursor";
  ASSERT_EQ(le16(group, 4), std::size(kIcons));
  constexpr std::size_t kEntrySize = 14;
  // With seven entries the group is 6 + 14 × 7 = 104 bytes, with nothing after the last entry.
  ASSERT_EQ(group.size(), 6 + kEntrySize * std::size(kIcons));
  for (std::size_t i = 0; i < std::size(kIcons); ++i) {
    const std::size_t at = 6 + i * kEntrySize;
    const IconExpectation& icon = kIcons[i];
    SCOPED_TRACE("group entry " + std::to_string(i));
    // The width and height bytes cannot hold 256, so 256 % 256 stores 0 while 48 stays 48.
    EXPECT_EQ(group[at], icon.side % 256) << "width (256 is stored as 0)";
    EXPECT_EQ(group[at + 1], icon.side % 256) << "height";
    EXPECT_EQ(group[at + 2], 0) << "colour count";
    EXPECT_EQ(le16(group, at + 4), 1) << "planes";
    EXPECT_EQ(le16(group, at + 6), icon.bitCount);
    EXPECT_EQ(le16(group, at + 12), icon.id);
    // The size field at offset 8 must equal the byte length of the icon resource whose id is at
    // offset 12.
    EXPECT_EQ(le32(group, at + 8), resource(kTypeIcon, icon.id).data.size()) << "image size";
  }
}

TEST_F(CompiledResources, IconImagesAreOpaqueUncompressedBitmapsWithTheFixedPalette) {
  const auto palette = expectedIconPalette();
  for (const IconExpectation& icon : kIcons) {
    SCOPED_TRACE("icon " + std::to_string(icon.id));
    const IconBitmap bitmap = readIconBitmap(resource(kTypeIcon, icon.id).data);
    EXPECT_EQ(bitmap.width, icon.side);
    EXPECT_EQ(bitmap.height, icon.side);
    EXPECT_EQ(bitmap.bitCount, icon.bitCount);
    EXPECT_EQ(bitmap.compression, 0u);
    EXPECT_TRUE(bitmap.maskClear);
    // Only 8-bit images carry a palette to compare; 32-bit ones hold their colours directly.
    if (icon.bitCount == 8) {
      ASSERT_EQ(bitmap.palette.size(), palette.size());
      for (std::size_t i = 0; i < palette.size(); ++i) {
        EXPECT_EQ(bitmap.palette[i], palette[i]) << "palette entry " << i;
      }
    }
    std::size_t translucent = 0;
    // A pixel counts as translucent when its top byte, the alpha, is below 0xff.
    for (std::uint32_t pixel : bitmap.pixels) translucent += (pixel >> 24) != 0xff;
    EXPECT_EQ(translucent, 0u) << "pixels with alpha below 255";
  }
}

// Not a proof of the artwork, but a blank or mis-coloured image fails it.
TEST_F(CompiledResources, IconImagesShowGreyBodyBlueWireAndRedArrowsOnWhite) {
  for (const IconExpectation& icon : kIcons) {
    SCOPED_TRACE("icon " + std::to_string(icon.id));
    const IconBitmap bitmap = readIconBitmap(resource(kTypeIcon, icon.id).data);
    bool grey = false, blue = false, red = false;
    for (std::uint32_t pixel : bitmap.pixels) {
      const int r = (pixel >> 16) & 0xff, g = (pixel >> 8) & 0xff, b = pixel & 0xff;
      // Grey needs equal channels strictly between 60 and 200, which leaves out the white ground
      // and black; blue and red each need their channel above 150 and the other two below 60.
      grey |= r == g && g == b && r > 60 && r < 200;
      blue |= b > 150 && r < 60 && g < 60;
      red |= r > 150 && g < 60 && b < 60;
    }
    // The reader gives the top row first, so the first pixel is the top-left corner.
    EXPECT_EQ(bitmap.pixels.front() & 0xffffff, 0xffffffu) << "top left corner is white ground";
    EXPECT_TRUE(grey);
    EXPECT_TRUE(blue);
    EXPECT_TRUE(red);
  }
}

TEST_F(CompiledResources, IconImagesAreThoseOfTheIconFile) {
  // KESTRAVA_ICON_FILE names an icon file whose entries must follow the group order, with each
  // image's bytes equal to the matching icon resource byte for byte.
  const std::vector<IcoEntry> file = readIcoFile(readFileBytes(KESTRAVA_ICON_FILE));
  ASSERT_EQ(file.size(), std::size(kIcons));
  for (std::size_t i = 0; i < file.size(); ++i) {
    SCOPED_TRACE("icon " + std::to_string(kIcons[i].id));
    EXPECT_EQ(file[i].width, kIcons[i].side);
    EXPECT_EQ(file[i].bitCount, kIcons[i].bitCount);
    EXPECT_EQ(file[i].image, resource(kTypeIcon, kIcons[i].id).data);
  }
}

// Shares the fixture's loading, skip and failure rules, adding the manifest's bytes as text.
class CompiledManifest : public CompiledResources {
 protected:
  QByteArray text() const {
    const Bytes& data = resource(kTypeManifest, kManifestId).data;
    // Copies the bytes, so the returned array does not depend on the resource's storage.
    return QByteArray(reinterpret_cast<const char*>(data.data()),
                      static_cast<qsizetype>(data.size()));
  }
};

TEST_F(CompiledManifest, IsAsciiWithCrLfLineEndsAndAPlainDeclaration) {
  const QByteArray manifest = text();
  ASSERT_FALSE(manifest.isEmpty());
  // Scans every byte: anything at or above 0x80 stops the test, each LF must follow a CR and each
  // CR must precede an LF, so mixed or lone line ends fail.
  for (qsizetype i = 0; i < manifest.size(); ++i) {
    const auto c = static_cast<unsigned char>(manifest[i]);
    ASSERT_LT(c, 0x80) << "non-ASCII byte at " << i;
    if (c == '\n') {
      ASSERT_TRUE(i > 0 && manifest[i - 1] == '\r') << "bare LF at " << i;
    }
    if (c == '\r') {
      ASSERT_TRUE(i + 1 < manifest.size() && manifest[i + 1] == '\n') << "bare CR at " << i;
    }
  }
  EXPECT_TRUE(manifest.startsWith("<?xml version=\"1.0\"?>\r\n"));
  EXPECT_FALSE(manifest.contains("encoding"));
  // Lower-casing first catches any capitalisation of the DPI setting.
  EXPECT_FALSE(manifest.toLower().contains("dpiaware")) << "no DPI awareness is declared";
}

TEST_F(CompiledManifest, ElementsAndAttributesInOrder) {
  const QString asmV1 = QStringLiteral("urn:schemas-microsoft-com:asm.v1");
  const QString asmV2 = QStringLiteral("urn:schemas-microsoft-com:asm.v2");
  const QString asmV3 = QStringLiteral("urn:schemas-microsoft-com:asm.v3");
  const QString compat = QStringLiteral("urn:schemas-microsoft-com:compatibility.v1");
  const QString ws2016 = QStringLiteral("http://schemas.microsoft.com/SMI/2016/WindowsSettings");
  struct Element {
    QString ns;
    QString name;
    std::vector<std::pair<QString, QString>> attributes;  // those without a namespace
  };
  const std::vector<Element> expected = {
      {asmV1, "assembly", {{"manifestVersion", "1.0"}}},
      {asmV1,
       "assemblyIdentity",
       {{"version", "2.1.0.0"},
        {"processorArchitecture", "*"},
        {"name", "Kestrava_64-bit.exe"},
        {"type", "win32"}}},
      {compat, "compatibility", {}},
      {compat, "application", {}},
      {compat, "supportedOS", {{"Id", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"}}},
      {asmV2, "trustInfo", {}},
      {asmV2, "security", {}},
      {asmV2, "requestedPrivileges", {}},
      {asmV2, "requestedExecutionLevel", {{"level", "asInvoker"}, {"uiAccess", "False"}}},
      {asmV1, "dependency", {}},
      {asmV1, "dependentAssembly", {}},
      {asmV1,
       "assemblyIdentity",
       {{"type", "win32"},
        {"name", "Microsoft.Windows.Common-Controls"},
        {"version", "6.0.0.0"},
        {"processorArchitecture", "*"},
        {"publicKeyToken", "6595b64144ccf1df"},
        {"language", "*"}}},
      {asmV3, "application", {}},
      {asmV3, "windowsSettings", {}},
      {ws2016, "longPathAware", {}},
  };

  // The reader resolves prefixes, so elements are compared by namespace URI and the prefix a
  // manifest picks does not matter here.
  QXmlStreamReader xml(text());
  std::vector<Element> found;
  QString longPathAware;
  QString asmv3Prefix;
  while (!xml.atEnd()) {
    // Only start elements are collected; text, end tags and the declaration are skipped.
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    Element element{xml.namespaceUri().toString(), xml.name().toString(), {}};
    for (const QXmlStreamAttribute& attribute : xml.attributes()) {
      // Attributes in a namespace are left out, matching the expected lists.
      if (attribute.namespaceUri().isEmpty()) {
        element.attributes.emplace_back(attribute.name().toString(), attribute.value().toString());
      }
    }
    // Declarations are read only on the first, root element, where the asmv3 prefix must be bound.
    if (found.empty()) {
      for (const QXmlStreamNamespaceDeclaration& declaration : xml.namespaceDeclarations()) {
        if (declaration.namespaceUri() == asmV3) asmv3Prefix = declaration.prefix().toString();
      }
    }
    const bool isLongPathAware = element.name == "longPathAware";
    found.push_back(std::move(element));
    // readElementText moves the reader past this element's end tag, so it is called only after the
    // element has been recorded.
    if (isLongPathAware) longPathAware = xml.readElementText();
  }
  // A malformed document ends the loop early with an error; checking it first keeps a short list
  // from hiding the cause.
  ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  ASSERT_EQ(found.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("element " + std::to_string(i) + " " + expected[i].name.toStdString());
    EXPECT_EQ(found[i].ns, expected[i].ns);
    EXPECT_EQ(found[i].name, expected[i].name);
    EXPECT_EQ(found[i].attributes, expected[i].attributes);
  }
  // The element comparison uses URIs, so the prefixes the manifest uses are checked separately.
  EXPECT_EQ(asmv3Prefix, "asmv3");
  EXPECT_EQ(longPathAware, "true");
  EXPECT_TRUE(text().contains("xmlns:ws2=")) << "the 2016 settings under the prefix ws2";
}

}  // namespace
