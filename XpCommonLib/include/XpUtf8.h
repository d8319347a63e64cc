#pragma once

#include <cstddef>
#include <cstdint>

// Decodes the UTF-8 sequence at b[i] (n bytes in all) into c and moves i
// past it. False, with i unchanged, for anything but the shortest form of a
// Unicode scalar value: overlong forms, surrogates, values past U+10FFFF,
// stray or missing continuation bytes.
bool XpNextUtf8(const unsigned char* b, size_t n, size_t& i, uint32_t& c);
