/*
 * Decodes one UTF-8 code point from b at index i and advances i past it, but only on success; on
 * failure i and c are left untouched. The lead byte sets how many continuation bytes follow and
 * the smallest value that length may encode. b[i] is read before any bounds test, so callers must
 * keep i below n.
 */
#include "XpUtf8.h"

bool XpNextUtf8(const unsigned char* b, size_t n, size_t& i, uint32_t& c)
{
    const unsigned char lead = b[i];
    size_t extra;
    uint32_t min;
    uint32_t value;
    if (lead < 0x80) {
        c = lead;
        ++i;
        return true;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1, min = 0x80, value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, min = 0x800, value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, min = 0x10000, value = lead & 0x07;
    } else {
        return false;
    }
    if (i + extra >= n)
        return false;
    for (size_t k = 1; k <= extra; ++k) {
        if ((b[i + k] & 0xC0) != 0x80)
            return false;
        value = (value << 6) | (b[i + k] & 0x3F);
    }
    // Overlong forms are refused: for example, C0 80 builds value 0, which is below min 0x80.
    // Values past 0x10FFFF and surrogates are refused too.
    if (value < min || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return false;
    c = value;
    i += extra + 1;
    return true;
}
