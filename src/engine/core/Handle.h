#pragma once
// A weak reference to a scene object or component: it reads as empty once the
// object is destroyed, as the platform's destroyed objects compare to null.
#include "engine/core/Object.h"

#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* p) : p_(p), life_(p ? p->Life() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& o) : p_(o.Get()), life_(p_ ? p_->Life() : nullptr) {}

    T* Get() const { return life_ && life_->alive ? p_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    template <class U>
    bool operator==(const Handle<U>& o) const {
        return Get() == o.Get();
    }
    bool operator==(const T* p) const { return Get() == p; }
    // Get() == p for a live p, without reading the life of a handle to another object:
    // a scan of a long list for one object touches only the list.
    bool Is(const T* p) const { return p_ == p && p && Get() == p; }

    // The object as another type, or empty.
    template <class U>
    Handle<U> As() const {
        return Handle<U>(dynamic_cast<U*>(Get()));
    }

private:
    T* p_ = nullptr;
    std::shared_ptr<const ObjectLife> life_;
};

}  // namespace engine
