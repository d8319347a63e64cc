#pragma once

#include <stdexcept>

// Raised for a colour text that is not three or six hexadecimal digits.
class IPTCInvalidHexException : public std::invalid_argument {
public:
    IPTCInvalidHexException() : std::invalid_argument("Hex color not three or six characters excluding hash") { }
    static const char* name() { return "InvalidHexException"; }
};
