#pragma once

#include <exempi/xmpconsts.h>

#include <cstdint>

enum XMPValueKind { kXMPValueInteger = 0, kXMPValueText = 1, kXMPValueLangAlt = 2, kXMPValueDate = 3 };

// How one property-type code maps to one XMP property.
struct XMPPropertyDef {
    const char* schemaNS = nullptr; // namespace URI of the property
    const char* propPath = nullptr; // property name, or "Struct/prefix:Field"
    bool isArray = false; // the property (or the struct) is an array
    bool isStructField = false; // propPath names a field inside a struct
    int valueKind = kXMPValueText; // see XMPValueKind
    uint32_t arrayOptions = XMP_PROP_VALUE_IS_ARRAY; // array form used when the array is created
    int itemIndex = 1; // 1-based array item the code addresses
};
