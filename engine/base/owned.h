#pragma once
// GOwned<T>: a single owner of a heap object, like std::unique_ptr, whose
// deleter is captured where the object is handed over. The owner's own
// declaration therefore needs only a forward declaration of T: the game object
// can hold every subsystem it owns by name while the code that creates each one
// (and knows its full type) decides how it is deleted.

#include <cstddef>
#include <utility>

template <typename T> class GOwned {
public:
    using Deleter = void (*)(T*);

    GOwned() = default;
    GOwned(std::nullptr_t) {}
    GOwned(const GOwned&) = delete;
    GOwned& operator=(const GOwned&) = delete;
    GOwned(GOwned&& other) noexcept
        : ptr_(std::exchange(other.ptr_, nullptr)), deleter_(other.deleter_) {}
    GOwned& operator=(GOwned&& other) noexcept {
        if (this != &other) {
            reset();
            ptr_ = std::exchange(other.ptr_, nullptr);
            deleter_ = other.deleter_;
        }
        return *this;
    }
    ~GOwned() { reset(); }

    // Takes ownership of p, deleted as a U (U must be complete here).
    template <typename U> void reset(U* p) {
        reset(p, [](T* q) { delete static_cast<U*>(q); });
    }
    // Takes ownership of p with the given deleter.
    void reset(T* p, Deleter deleter) {
        reset();
        ptr_ = p;
        deleter_ = deleter;
    }
    // Deletes the object, if any.
    void reset() {
        if (T* p = std::exchange(ptr_, nullptr)) {
            deleter_(p);
        }
    }
    GOwned& operator=(std::nullptr_t) {
        reset();
        return *this;
    }
    // Gives up ownership without deleting.
    T* release() { return std::exchange(ptr_, nullptr); }

    T* get() const { return ptr_; }
    T* operator->() const { return ptr_; }
    T& operator*() const { return *ptr_; }
    explicit operator bool() const { return ptr_ != nullptr; }
    friend bool operator==(const GOwned& a, std::nullptr_t) { return a.ptr_ == nullptr; }

private:
    T* ptr_ = nullptr;
    Deleter deleter_ = nullptr;
};
