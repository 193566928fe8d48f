// The icons' fixed 256-colour palette, built here from its definition so that the
// tests do not trust the artwork code's own table.
#pragma once

#include <array>
#include <cstdint>

namespace resfmt {

inline std::array<std::uint32_t, 256> expectedIconPalette() {
  constexpr int cube[] = {255, 204, 153, 102, 51, 0};
  constexpr int ramp[] = {238, 221, 187, 170, 136, 119, 85, 68, 34, 17};
  std::array<std::uint32_t, 256> palette{};
  std::size_t i = 0;
  auto rgb = [](int r, int g, int b) { return static_cast<std::uint32_t>(r << 16 | g << 8 | b); };
  for (int r : cube)
    for (int g : cube)
      for (int b : cube)
        if (r || g || b) palette[i++] = rgb(r, g, b);
  for (int v : ramp) palette[i++] = rgb(v, 0, 0);
  for (int v : ramp) palette[i++] = rgb(0, v, 0);
  for (int v : ramp) palette[i++] = rgb(0, 0, v);
  for (int v : ramp) palette[i++] = rgb(v, v, v);
  palette[i] = 0;  // black
  return palette;
}

}  // namespace resfmt
