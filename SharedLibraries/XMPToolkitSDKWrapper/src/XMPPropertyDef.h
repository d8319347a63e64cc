#pragma once

#include <cstdint>

// How one property-type code maps to one XMP property.
struct XMPPropertyDef {
    const char* schemaNS;   // namespace URI of the property
    const char* propPath;   // property name, or "Struct/prefix:Field"
    bool isArray;           // the property (or the struct) is an array
    bool isStructField;     // propPath names a field inside a struct
    int valueKind;          // 0 integer, 1 text, 2 language alternative, 3 date
    uint32_t arrayOptions;  // array form used when the array is created
    int itemIndex;          // 1-based array item the code addresses
};

enum XMPValueKind { kXMPValueInteger = 0, kXMPValueText = 1, kXMPValueLangAlt = 2, kXMPValueDate = 3 };
