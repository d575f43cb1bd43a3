// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Texts inside the program are UTF-8; the data file stores one byte per character in
// Windows code page 1252, not Latin-1: files from other programs store the euro sign
// as 0x80 and the middle dot as 0xB7.
namespace store {

// A character outside the code page, or a byte that is not valid UTF-8, becomes '?'.
std::string Utf8ToWindows1252(std::string_view utf8);
// The five bytes that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// map to the C1 controls of the same value, so every byte survives a round trip.
std::string Windows1252ToUtf8(std::string_view bytes);

}  // namespace store
