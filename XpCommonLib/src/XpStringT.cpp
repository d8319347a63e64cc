/*
 * Reference-counted byte strings. Copies share one malloc'd block, and every change calls clone
 * first, so a shared block is copied before it is written. Each block's count changes under that
 * block's own lock, and the holder that drops it from 1 frees the block. Capacities move in
 * 64-byte steps with room for the terminator; they grow as needed and shrink only when far too
 * large. Text passed in may point into the string's own block, and Assign and AppendBytes allow
 * for that.
 */
#include "XpStringT.h"

#include <pthread.h>
#include <strings.h>

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include "XpSingleLock.h"

namespace {

// Blocks grow and shrink in 64-byte steps.
int32_t WantedCapacity(int32_t length)
{
    // Always more than length, which leaves room for the NUL: 0 and 63 give 64, and 64 gives 128.
    return (length / 64) * 64 + 64;
}

XpStringBuffer* NewBuffer(const char* text, int32_t length)
{
    auto* buffer = new XpStringBuffer;
    buffer->capacity = WantedCapacity(length);
    buffer->data = static_cast<char*>(std::malloc(buffer->capacity));
    // Copies length bytes and ends them with a NUL; an empty text still gets a 64-byte block.
    if (length > 0)
        std::memcpy(buffer->data, text, length);
    buffer->data[length] = '\0';
    buffer->length = length;
    return buffer;
}

int32_t SafeLength(const char* text)
{
    // A null text counts as empty.
    return text ? static_cast<int32_t>(std::strlen(text)) : 0;
}

} // namespace

template <typename T>
XpStringT<T>::XpStringT()
{
    // One shared empty string per thread: default construction allocates
    // nothing after a thread's first one.
    static XpCriticalSection lockObject;
    // Entries are keyed by thread and never removed. lockObject covers lookup and insertion, and
    // the shared buffer's count is raised under the buffer's own lock, like every other count
    // change.
    static std::map<pthread_t, XpStringT<T>> nullStringMap;

    const pthread_t self = pthread_self();
    XpSingleLock guard(&lockObject);
    auto it = nullStringMap.find(self);
    if (it == nullStringMap.end())
        it = nullStringMap.emplace(self, XpStringT<T>("")).first;
    m_pBuffer = it->second.m_pBuffer;
    {
        XpSingleLock bufferGuard(&m_pBuffer->lock);
        ++m_pBuffer->refCount;
    }
    m_pchData = m_pBuffer->data;
}

template <typename T>
XpStringT<T>::XpStringT(const T* text) : XpStringT(text, SafeLength(text))
{
}

template <typename T>
XpStringT<T>::XpStringT(const T* text, int32_t length)
{
    // A null text or a negative length gives an empty string.
    if (!text || length < 0)
        length = 0;
    m_pBuffer = NewBuffer(text, length);
    m_pchData = m_pBuffer->data;
}

template <typename T>
XpStringT<T>::XpStringT(const XpStringT& other)
{
    // Copies share the block; nothing is copied until one of them changes.
    Share(other.m_pBuffer);
}

template <typename T>
XpStringT<T>::~XpStringT()
{
    ReleaseBuffer();
    m_pchData = nullptr;
    m_pBuffer = nullptr;
}

template <typename T>
void XpStringT<T>::Share(XpStringBuffer* buffer)
{
    {
        XpSingleLock guard(&buffer->lock);
        ++buffer->refCount;
    }
    m_pBuffer = buffer;
    m_pchData = buffer->data;
}

template <typename T>
void XpStringT<T>::ReleaseBuffer()
{
    if (!m_pBuffer)
        return;
    int32_t before;
    {
        XpSingleLock guard(&m_pBuffer->lock);
        // The count is decremented under the lock and the block freed outside it: only the holder
        // that saw 1 frees, and no other holder remains.
        before = m_pBuffer->refCount--;
    }
    if (before == 1) {
        std::free(m_pBuffer->data);
        delete m_pBuffer;
    }
}

template <typename T>
void XpStringT<T>::Assign(const XpStringT& other)
{
    // Already sharing this block, so nothing changes.
    if (m_pBuffer == other.m_pBuffer)
        return;
    XpStringBuffer* incoming = other.m_pBuffer;
    ReleaseBuffer();
    Share(incoming);
}

template <typename T>
XpStringT<T>& XpStringT<T>::operator=(const XpStringT& other)
{
    if (this == &other)
        return *this;
    Assign(other);
    return *this;
}

template <typename T>
void XpStringT<T>::clone()
{
    int32_t count;
    {
        XpSingleLock guard(&m_pBuffer->lock);
        count = m_pBuffer->refCount;
    }
    // The sole holder writes into this block. Otherwise a private copy is made and one count
    // dropped from the shared block: with 2 holders, the old block falls to 1 and the other string
    // keeps it.
    if (count == 1)
        return;
    XpStringBuffer* own = NewBuffer(m_pBuffer->data, m_pBuffer->length);
    ReleaseBuffer();
    m_pBuffer = own;
    m_pchData = own->data;
}

template <typename T>
void XpStringT<T>::SizeFor(int32_t length)
{
    const int32_t wanted = WantedCapacity(length);
    const int32_t capacity = m_pBuffer->capacity;
    // Grows when too small, and shrinks only above 128 bytes when half would do: capacity 1024
    // with length 100 wants 128 and shrinks, while capacity 128 with length 0 stays. Must follow
    // clone, as realloc may move a block that other holders still point to.
    if (capacity < wanted || (capacity > 128 && wanted < capacity / 2)) {
        m_pBuffer->data = static_cast<char*>(std::realloc(m_pBuffer->data, wanted));
        m_pBuffer->capacity = wanted;
        m_pchData = m_pBuffer->data;
    }
}

template <typename T>
void XpStringT<T>::Assign(const T* text)
{
    const int32_t length = SafeLength(text);
    // A text inside our own block could be moved or cut by clone or realloc.
    if (text && text >= m_pchData && text <= m_pchData + m_pBuffer->length) {
        // The text is copied out first, and the copy lies outside this block, so the recursive
        // call takes the normal path. The <= lets a pointer at the terminator (an empty text)
        // count as inside.
        const XpStringT<T> detached(text, length);
        Assign(detached.m_pchData);
        return;
    }
    clone();
    SizeFor(length);
    if (length > 0)
        std::memcpy(m_pchData, text, length);
    m_pchData[length] = '\0';
    m_pBuffer->length = length;
}

template <typename T>
XpStringT<T>& XpStringT<T>::operator=(const T* text)
{
    Assign(text);
    return *this;
}

template <typename T>
void XpStringT<T>::copy(const T* text)
{
    Assign(text);
}

template <typename T>
void XpStringT<T>::AppendBytes(const T* text, int32_t length)
{
    if (!text)
        return;
    // An inside text is remembered as an offset and re-pointed after clone and SizeFor, which may
    // move the block: appending "ab"'s own buffer to it copies from offset 0 of the new block and
    // gives "abab".
    const bool inside = text >= m_pchData && text <= m_pchData + m_pBuffer->length;
    const std::ptrdiff_t offset = inside ? text - m_pchData : 0;
    clone();
    const int32_t oldLength = m_pBuffer->length;
    SizeFor(oldLength + length);
    if (inside)
        text = m_pchData + offset;
    if (length > 0)
        std::memmove(m_pchData + oldLength, text, length);
    m_pchData[oldLength + length] = '\0';
    m_pBuffer->length = oldLength + length;
}

template <typename T>
void XpStringT<T>::Append(const T* text)
{
    AppendBytes(text, SafeLength(text));
}

template <typename T>
XpStringT<T>& XpStringT<T>::operator+=(const T* text)
{
    Append(text);
    return *this;
}

template <typename T>
void XpStringT<T>::concatenate(const T* text)
{
    Append(text);
}

template <typename T>
void XpStringT<T>::Format(const char* format, ...)
{
    // Most results fit this 256-byte stack buffer.
    char stackBuffer[256];
    va_list args;
    va_start(args, format);
    int length = std::vsnprintf(stackBuffer, sizeof stackBuffer, format, args);
    va_end(args);
    if (length >= 0 && length < static_cast<int>(sizeof stackBuffer)) {
        Assign(stackBuffer);
        return;
    }
    // A negative result is a formatting error (an unconvertible character,
    // say): a larger buffer cannot cure it, so the result is the empty text.
    if (length < 0) {
        Assign("");
        return;
    }
    // A longer result is retried on the heap in 512-byte steps until it fits, with va_start called
    // afresh on each pass because vsnprintf consumes the list: a 300-character result fits on the
    // first 512-byte pass.
    for (int size = 512;; size += 512) {
        char* heapBuffer = static_cast<char*>(std::malloc(size));
        va_start(args, format);
        length = std::vsnprintf(heapBuffer, size, format, args);
        va_end(args);
        if (length >= 0 && length < size) {
            Assign(heapBuffer);
            std::free(heapBuffer);
            return;
        }
        std::free(heapBuffer);
        if (length < 0) {
            Assign("");
            return;
        }
    }
}

template <typename T>
int32_t XpStringT<T>::Find(T c, int32_t start) const
{
    const int32_t length = m_pBuffer->length;
    // start may equal the length, which searches nothing and gives -1; a negative or larger start
    // also gives -1.
    if (start < 0 || start > length)
        return -1;
    const void* hit = std::memchr(m_pchData + start, c, length - start);
    return hit ? static_cast<int32_t>(static_cast<const char*>(hit) - m_pchData) : -1;
}

template <typename T>
int32_t XpStringT<T>::ReverseFind(T c) const
{
    // Searches the stored length, so bytes after an embedded NUL count too; the last occurrence
    // wins, and -1 means none.
    const void* hit = memrchr(m_pchData, c, m_pBuffer->length);
    return hit ? static_cast<int32_t>(static_cast<const char*>(hit) - m_pchData) : -1;
}

template <typename T>
int XpStringT<T>::CompareNoCase(const T* text) const
{
    // ASCII letters only: the locale's rules (a Turkish dotless i) must not
    // decide whether two file names match.
    const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : int(c); };
    const auto* a = reinterpret_cast<const unsigned char*>(m_pchData);
    const auto* b = reinterpret_cast<const unsigned char*>(text ? text : "");
    // Stops at the first difference or when both end together. A shorter text shows up as a
    // difference at its NUL, so "ab" against "ABC" gives 0 - 'c', a negative result.
    for (;; ++a, ++b) {
        const int difference = lower(*a) - lower(*b);
        if (difference != 0 || *a == 0)
            return difference;
    }
}

template <typename T>
XpStringT<T> XpStringT<T>::Left(int32_t count) const
{
    if (count < 0)
        count = 0;
    // A count at or past the length returns a copy sharing this block instead of a new one; a
    // negative count gives an empty string.
    if (count < m_pBuffer->length)
        return XpStringT<T>(m_pchData, count);
    return *this;
}

template <typename T>
XpStringT<T> XpStringT<T>::Right(int32_t count) const
{
    if (count < 0)
        count = 0;
    // Takes the last count bytes: Right(4) of "photo.jpg" is ".jpg".
    if (count < m_pBuffer->length)
        return XpStringT<T>(m_pchData + m_pBuffer->length - count, count);
    return *this;
}

template class XpStringT<char>;

bool operator==(const XpString& a, const XpString& b)
{
    // Compares only up to the first NUL, so bytes after an embedded NUL are ignored.
    return std::strcmp(a.GetBuffer(), b.GetBuffer()) == 0;
}

bool operator==(const XpString& a, const char* b)
{
    // A null char pointer compares as the empty string.
    return std::strcmp(a.GetBuffer(), b ? b : "") == 0;
}

bool operator==(const char* a, const XpString& b)
{
    return b == a;
}

bool operator!=(const XpString& a, const XpString& b)
{
    return !(a == b);
}

bool operator!=(const XpString& a, const char* b)
{
    return !(a == b);
}

bool operator<(const XpString& a, const XpString& b)
{
    // Plain byte order, as strcmp gives it, so case matters.
    return std::strcmp(a.GetBuffer(), b.GetBuffer()) < 0;
}

XpString operator+(const XpString& a, const XpString& b)
{
    return a + b.GetBuffer();
}

XpString operator+(const XpString& a, const char* b)
{
    // Builds a fresh string from a's bytes, so a itself is never changed.
    XpString result(a.GetBuffer(), a.Length());
    result.Append(b);
    return result;
}

XpString operator+(const char* a, const XpString& b)
{
    XpString result(a);
    result.Append(b.GetBuffer());
    return result;
}
