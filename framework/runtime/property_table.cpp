/*
 * Writes and reads design-time property tables. PropertyTableBuilder appends each entry as the
 * name, one blank, then the value's raw bytes in native order, which the assertion pins to
 * little-endian. RuntimeMassPropertySetter walks a table from its start and looks up each property
 * on the object's class to learn its type. It reads that type's width and hands the value to the
 * property's setter, stopping with an exception at the first entry it cannot decode.
 */
#include "framework/runtime/property_table.h"

#include <bit>
#include <cstring>

#include "framework/runtime/class_info.h"
#include "framework/runtime/exceptions.h"

namespace fw {

namespace {

static_assert(std::endian::native == std::endian::little,
              "property tables are little-endian; add byte swapping for this platform");

// A name ends at its first blank, so names cannot contain one.
constexpr char kNameEnd = ' ';

template <class T>
T ReadLittleEndian(const char* data) {
  // memcpy avoids unaligned or type-punned reads from the byte buffer.
  T value;
  std::memcpy(&value, data, sizeof value);
  return value;
}

[[noreturn]] void Fail(const ClassInfo& cls, const QString& what) {
  throw UnsupportedOperationException(
      QStringLiteral("Bad property table for %1: %2").arg(cls.Name(), what));
}

std::size_t FixedWidth(PropertyType type) {
  switch (type) {
    case PropertyType::Int64:
    case PropertyType::Enum64:
    case PropertyType::Double:
      return 8;
    case PropertyType::Color:
    case PropertyType::Single:
    case PropertyType::Text:  // the byte count before the text
      return 4;
    case PropertyType::Boolean:
    case PropertyType::Enum8:
      return 1;
  }
  // Reached only for a type value outside the listed ones.
  return 0;
}

}  // namespace

void PropertyTableBuilder::Name(const char* name) {
  // Appending a const char* copies the bytes up to the terminating NUL.
  bytes_.append(name);
  bytes_.append(kNameEnd);
}

void PropertyTableBuilder::Append(const void* data, std::size_t size) {
  bytes_.append(static_cast<const char*>(data), static_cast<qsizetype>(size));
}

PropertyTableBuilder& PropertyTableBuilder::Int64(const char* name, std::int64_t value) {
  Name(name);
  Append(&value, sizeof value);
  return *this;
}

PropertyTableBuilder& PropertyTableBuilder::Boolean(const char* name, bool value) {
  Name(name);
  bytes_.append(char(value ? 1 : 0));
  return *this;
}

PropertyTableBuilder& PropertyTableBuilder::Enum8(const char* name, std::uint8_t value) {
  Name(name);
  bytes_.append(char(value));
  return *this;
}

PropertyTableBuilder& PropertyTableBuilder::ColorValue(const char* name, Color value) {
  Name(name);
  Append(&value.value, sizeof value.value);
  return *this;
}

PropertyTableBuilder& PropertyTableBuilder::Single(const char* name, float value) {
  Name(name);
  Append(&value, sizeof value);
  return *this;
}

PropertyTableBuilder& PropertyTableBuilder::Double(const char* name, double value) {
  Name(name);
  Append(&value, sizeof value);
  return *this;
}

PropertyTableBuilder& PropertyTableBuilder::Text(const char* name, const String& value) {
  return TextBytes(name, value.toUtf8());
}

PropertyTableBuilder& PropertyTableBuilder::TextBytes(const char* name, QByteArrayView utf8) {
  Name(name);
  // The count is the UTF-8 byte length, not the character count: "é" counts as 2.
  const auto count = static_cast<std::uint32_t>(utf8.size());
  Append(&count, sizeof count);
  Append(utf8.data(), static_cast<std::size_t>(utf8.size()));
  return *this;
}

void RuntimeMassPropertySetter(Object& object, QByteArrayView table) {
  const ClassInfo& cls = object.Class();
  const char* const begin = table.data();
  const std::size_t size = static_cast<std::size_t>(table.size());
  std::size_t at = 0;
  // at always points at the start of an entry, and the loop ends cleanly only when it lands
  // exactly on size.
  while (at < size) {
    const void* blank = std::memchr(begin + at, kNameEnd, size - at);
    if (blank == nullptr) Fail(cls, QStringLiteral("a property name without its value"));
    const std::size_t nameEnd = static_cast<std::size_t>(static_cast<const char*>(blank) - begin);
    // Name bytes are read as Latin-1 and then matched case-insensitively by FindProperty.
    const QString name = QString::fromLatin1(begin + at, qsizetype(nameEnd - at));
    const PropertyInfo* property = cls.FindProperty(name);
    if (property == nullptr) Fail(cls, QStringLiteral("unknown property \"%1\"").arg(name));
    at = nameEnd + 1;

    const std::size_t width = FixedWidth(property->type);
    // at never passes size here, because nameEnd is below size, so the subtraction cannot wrap.
    if (size - at < width) Fail(cls, QStringLiteral("the value of %1 runs short").arg(name));
    const char* value = begin + at;
    at += width;
    switch (property->type) {
      case PropertyType::Int64:
      case PropertyType::Enum64:
        property->set(object, ReadLittleEndian<std::int64_t>(value));
        break;
      case PropertyType::Boolean: {
        const auto flag = static_cast<unsigned char>(*value);
        // Any byte other than 0 or 1 is rejected rather than read as true.
        if (flag > 1) Fail(cls, QStringLiteral("%1 is not a Boolean").arg(name));
        property->set(object, flag == 1);
        break;
      }
      case PropertyType::Enum8:
        property->set(object, static_cast<std::uint8_t>(*value));
        break;
      case PropertyType::Color:
        // Read as one 32-bit word, the way ColorValue writes it.
        property->set(object, Color{ReadLittleEndian<std::uint32_t>(value)});
        break;
      case PropertyType::Single:
        property->set(object, ReadLittleEndian<float>(value));
        break;
      case PropertyType::Double:
        property->set(object, ReadLittleEndian<double>(value));
        break;
      case PropertyType::Text: {
        // For Text, width covered only the 4-byte count, and the text follows it. Example: Title
        // with "Hi" takes 5 name bytes, a blank, 02 00 00 00, then 2 bytes, 12 in all.
        const std::size_t count = ReadLittleEndian<std::uint32_t>(value);
        if (size - at < count) Fail(cls, QStringLiteral("the text of %1 runs short").arg(name));
        property->set(object, QString::fromUtf8(begin + at, qsizetype(count)));
        at += count;
        break;
      }
    }
  }
}

}  // namespace fw
