// libFuzzer target for the design-time property table decoder: any table bytes applied
// to a fresh object of one of the classes that take such tables.
//
// Input layout: byte 0 picks the class (see kSubjects, taken modulo their count); the
// rest is the table, handed over in place so that the address sanitizer sees any read
// past its end. A table the class cannot take must raise the framework's exception;
// any other exception escapes and libFuzzer reports it.
#include <QByteArrayView>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "framework/runtime/exceptions.h"
#include "framework/runtime/new_object.h"
#include "framework/runtime/property_table.h"
#include "fuzz/all_types_subject.h"

namespace {

using Subject = std::function<fw::Ref<fw::Object>()>;

// The order is part of the corpus's format: append, never reorder.
const Subject kSubjects[] = {
    [] { return fw::RuntimeNewObject<kestrava::fuzz::AllTypesSubject>(); },
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const Subject& make = kSubjects[data[0] % std::size(kSubjects)];
  const fw::Ref<fw::Object> object = make();
  const QByteArrayView table(data + 1, static_cast<qsizetype>(size - 1));
  try {
    fw::RuntimeMassPropertySetter(*object, table);
  } catch (const fw::RuntimeException&) {
    // The damaged table was refused as it should be.
  }
  return 0;
}
