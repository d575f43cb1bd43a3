// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <iterator>

namespace app {

// One drawing of the application icon as unpacked pixels: size x size of R, G, B, A.
struct IconPixels {
  int size;
  const unsigned char* rgba;
};

// The drawings of the sizes a window frame is sent, smallest first, made at build time
// from the PNGs (icon_pixels.cpp).
extern const IconPixels kFrameIconPixels[];
extern const std::size_t kFrameIconCount;

}  // namespace app
