#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace zv {

// Intrusive reference count shared by every engine object. Factories return
// objects autoreleased: the pool drops that reference at the end of the frame,
// so an object survives only if something (a parent, the action manager, the
// scheduler) retained it in the meantime.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    void retain() { ++refCount_; }
    void release();
    Ref* autorelease();
    [[nodiscard]] uint32_t referenceCount() const { return refCount_; }

protected:
    Ref() = default;

private:
    uint32_t refCount_ = 1;
};

class AutoreleasePool {
public:
    static AutoreleasePool& instance();
    void add(Ref* object) { objects_.push_back(object); }
    // Releases every pooled reference; objects autoreleased while draining go
    // into the next round of the same drain.
    void drain();

private:
    std::vector<Ref*> objects_;
};

// Retains on construction, releases on destruction: for locals that must
// outlive a call-back which may drop the last other reference.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    explicit RefPtr(T* p) : p_(p) {
        if (p_) p_->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
    RefPtr(RefPtr&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
    RefPtr& operator=(RefPtr o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    ~RefPtr() {
        if (p_) p_->release();
    }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }
    void reset(T* p = nullptr) { *this = RefPtr(p); }

private:
    T* p_ = nullptr;
};

// Allocates, initialises and autoreleases; null when init() fails. Every
// engine and game class's static factory goes through this.
template <class T, class... Args>
T* createAutoreleased(Args&&... args) {
    T* object = new T();
    if (!object->init(std::forward<Args>(args)...)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace zv
