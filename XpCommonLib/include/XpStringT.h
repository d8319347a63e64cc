/*
 * Declares a reference-counted string of chars whose copies share one XpStringBuffer, together
 * with comparison and concatenation operators on XpString, the path and text type used by the file
 * helpers. Each string holds two pointers: one to its shared buffer record and one to the text.
 * The inline accessors take length and capacity from the record, so a string's length is the
 * recorded count, not a scan for the NUL.
 */
#pragma once

#include <cstdint>

#include "XpStringBuffer.h"

// A reference-counted, copy-on-write string of 8-bit characters (UTF-8 in
// this system). Copies share one buffer; a string about to change first
// makes a shared buffer its own. Only the char instantiation exists.
template <typename T>
class XpStringT {
public:
    XpStringT();
    XpStringT(const T* text); // NOLINT: converting by design
    XpStringT(const T* text, int32_t length);
    XpStringT(const XpStringT& other);
    ~XpStringT();

    XpStringT& operator=(const XpStringT& other);
    XpStringT& operator=(const T* text);
    void Assign(const XpStringT& other);
    void Assign(const T* text);
    void copy(const T* text);
    void clone();

    T* GetBuffer() { return m_pchData; }
    const T* GetBuffer() const { return m_pchData; }
    operator T*() { return m_pchData; }
    operator const T*() const { return m_pchData; }
    // Length, IsEmpty and GetCapacity read through m_pBuffer without a check, so it must point to
    // a buffer whenever they run.
    int32_t Length() const { return m_pBuffer->length; }
    bool IsEmpty() const { return m_pBuffer->length == 0; }
    int32_t GetCapacity() const { return m_pBuffer->capacity; }

    void Append(const T* text);
    XpStringT& operator+=(const T* text);
    void concatenate(const T* text);
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));

    int32_t Find(T c, int32_t start = 0) const;
    int32_t ReverseFind(T c) const;
    int CompareNoCase(const T* text) const;

    XpStringT Left(int32_t count) const;
    XpStringT Right(int32_t count) const;

private:
    void Share(XpStringBuffer* buffer);
    void ReleaseBuffer();
    void SizeFor(int32_t length);
    void AppendBytes(const T* text, int32_t length);

    T* m_pchData = nullptr;
    XpStringBuffer* m_pBuffer = nullptr;
};

using XpString = XpStringT<char>;

bool operator==(const XpString& a, const XpString& b);
bool operator==(const XpString& a, const char* b);
bool operator==(const char* a, const XpString& b);
bool operator!=(const XpString& a, const XpString& b);
bool operator!=(const XpString& a, const char* b);
bool operator<(const XpString& a, const XpString& b);
XpString operator+(const XpString& a, const XpString& b);
XpString operator+(const XpString& a, const char* b);
XpString operator+(const char* a, const XpString& b);

// Stops each including file from instantiating the template itself; the char instantiation is
// compiled once, elsewhere.
extern template class XpStringT<char>;
