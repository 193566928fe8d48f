/*
 * Loads a whole file as raw bytes for the resource readers, throwing FormatError when it cannot be
 * opened.
 */
#include "binary_reader.h"

#include <fstream>
#include <iterator>

namespace resfmt {

Bytes readFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw FormatError("cannot open " + path);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace resfmt
