#pragma once

#include <cstdint>

#include "XpCriticalSection.h"
#include "XpSingleLock.h"

namespace XpSharedPtrDetail {

// The counter block shared by all owners of one object. Both counts change
// only under the block's own lock, so owners may live on different threads.
class XpSharedCounterBase {
public:
    XpSharedCounterBase() = default;
    XpSharedCounterBase(const XpSharedCounterBase&) = delete;
    XpSharedCounterBase& operator=(const XpSharedCounterBase&) = delete;
    virtual ~XpSharedCounterBase() = default;

    // Drops one owner; the last one deletes the object and then the block.
    void Release()
    {
        int32_t remaining;
        {
            XpSingleLock guard(&lock);
            remaining = --useCount;
        }
        if (remaining == 0) {
            DestroyObject();
            ReleaseWeak();
        }
    }

    void ReleaseWeak()
    {
        int32_t remaining;
        {
            XpSingleLock guard(&lock);
            remaining = --weakCount;
        }
        if (remaining == 0)
            delete this;
    }

    void AddRef()
    {
        XpSingleLock guard(&lock);
        ++useCount;
    }

    int32_t UseCount()
    {
        XpSingleLock guard(&lock);
        return useCount;
    }

    virtual void* Get() const = 0;

protected:
    virtual void DestroyObject() = 0;

    int32_t useCount = 1;
    int32_t weakCount = 1;
    XpCriticalSection lock;
};

template <typename T>
class XpSharedCounter : public XpSharedCounterBase {
public:
    explicit XpSharedCounter(T* object) : pointer(object) { }
    void* Get() const override { return pointer; }

protected:
    void DestroyObject() override
    {
        delete pointer;
        pointer = nullptr;
    }

private:
    T* pointer;
};

} // namespace XpSharedPtrDetail

// Shared ownership of one heap object. Every pointer has a counter block,
// also when it points to nothing.
template <typename T>
class XpSharedPtr {
public:
    XpSharedPtr() : ref(new XpSharedPtrDetail::XpSharedCounter<T>(nullptr)) { }
    explicit XpSharedPtr(T* object) : ref(new XpSharedPtrDetail::XpSharedCounter<T>(object)) { }

    XpSharedPtr(const XpSharedPtr& other) : ref(other.ref) { ref->AddRef(); }

    XpSharedPtr& operator=(const XpSharedPtr& other)
    {
        if (this == &other)
            return *this;
        // Counting up before releasing keeps self-assignment harmless.
        other.ref->AddRef();
        XpSharedPtrDetail::XpSharedCounterBase* old = ref;
        ref = other.ref;
        old->Release();
        return *this;
    }

    ~XpSharedPtr() { ref->Release(); }

    void reset()
    {
        ref->Release();
        ref = new XpSharedPtrDetail::XpSharedCounter<T>(nullptr);
    }

    T* Get() const { return static_cast<T*>(ref->Get()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    int32_t UseCount() const { return ref->UseCount(); }

private:
    XpSharedPtrDetail::XpSharedCounterBase* ref;
};
