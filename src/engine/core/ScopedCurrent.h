#pragma once
// `X::current`: the component whose handlers run now, set around the call and
// put back after it. The pointer is kept by the engine that runs the scene, so
// it goes with that engine; with no engine current it reads null and a write
// is dropped.
namespace engine {

namespace detail {
void* ReadScopedCurrent(const void* key);
void WriteScopedCurrent(const void* key, void* value);
}  // namespace detail

template <class T>
class ScopedCurrent {
public:
    operator T*() const { return static_cast<T*>(detail::ReadScopedCurrent(&kKey)); }
    T* operator->() const { return *this; }
    const ScopedCurrent& operator=(T* value) const {
        detail::WriteScopedCurrent(&kKey, value);
        return *this;
    }

private:
    static constexpr char kKey = 0;  // its address names T's slot
};

}  // namespace engine
