/*
 * Frees its exempi string when the scope ends; copies are refused, so no string is freed twice.
 */
#pragma once

#include <exempi/xmp.h>

// Owns an exempi string for one scope.
class XMPScopedString {
public:
    XMPScopedString() : ptr(xmp_string_new()) { }
    ~XMPScopedString() { xmp_string_free(ptr); }
    XMPScopedString(const XMPScopedString&) = delete;
    XMPScopedString& operator=(const XMPScopedString&) = delete;

    const char* c_str() const { return xmp_string_cstr(ptr); }

    XmpStringPtr ptr;
};
