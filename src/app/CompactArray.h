/*
 * Elements live in a vector of optionals as long as the capacity; an empty optional is a hole, and
 * count marks the end of the used slots. Holes below count still count as used, so the size, the
 * fullness test and growth include them until a compaction. SetNull leaves its hole for a later
 * Compact, while Remove and RemoveAt compact at once, which also closes earlier holes and shifts
 * the indexes behind them. Adding to a full array goes through Resize, which moves the used slots
 * into a new vector.
 */
#pragma once
// A growable array whose removals first leave holes; a compaction then closes
// them in order. Removing several elements in one pass costs one compaction.
#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

// A stored null pointer is an element, not a hole, so compaction keeps it. Get copies T and falls
// back to T{}, so it needs a copyable, default-constructible T.
template <class T>
class CompactArray {
public:
    CompactArray() : CompactArray(4) {}
    // A capacity of 0 could never grow by doubling, so at least 1 is kept.
    explicit CompactArray(int32_t capacity)
        : capacity(std::max(capacity, 1)), items(static_cast<size_t>(this->capacity)) {}

    void Add(T item) {
        GrowIfFull();
        items[static_cast<size_t>(count)] = std::move(item);
        ++count;
    }
    void AddFirst(T item) { Insert(0, std::move(item)); }
    // An index equal to count appends; one outside 0 to count drops the item silently.
    void Insert(int32_t index, T item) {
        if (index < 0 || index > count) return;
        GrowIfFull();
        // Runs from the end down so that no slot is overwritten before it has moved: with count 3
        // and index 1, slot 2 goes to 3, then 1 to 2, and slot 1 is free.
        for (int32_t i = count; i > index; --i)
            items[static_cast<size_t>(i)] = std::move(items[static_cast<size_t>(i - 1)]);
        items[static_cast<size_t>(index)] = std::move(item);
        ++count;
    }
    template <class C>
    void AddRange(const C* collection) {
        if (!collection) return;
        for (const auto& e : *collection) Add(e);
    }
    template <class C>
    void AddRange(const C& collection) {
        for (const auto& e : collection) Add(e);
    }

    // Takes out only the first element IndexOf matches; later duplicates stay.
    bool Remove(const T& item) {
        int32_t i = IndexOf(item);
        if (i < 0) return false;
        items[static_cast<size_t>(i)].reset();
        Compact();
        return true;
    }
    void RemoveAt(int32_t index) {
        if (index < 0 || index >= count) return;
        items[static_cast<size_t>(index)].reset();
        Compact();
    }
    // The last used element, taken out; nothing when empty.
    std::optional<T> RemoveLast() {
        if (count == 0) return std::nullopt;
        --count;
        std::optional<T> v = std::move(items[static_cast<size_t>(count)]);
        items[static_cast<size_t>(count)].reset();
        return v;
    }
    // Empties a slot without compacting: a hole.
    void SetNull(int32_t index) {
        // The bound is the capacity, and count stays as it is.
        if (index >= 0 && index < capacity) items[static_cast<size_t>(index)].reset();
    }
    bool IsNull(int32_t index) const {
        return index < 0 || index >= capacity || !items[static_cast<size_t>(index)].has_value();
    }

    // Closes the holes among the used slots, keeping the order of what remains.
    void Compact() {
        // Each kept element moves left by the holes seen before it: for A, hole, B, hole, C, B
        // moves to slot 1, C to slot 2, and count drops from 5 to 3.
        int32_t holes = 0;
        for (int32_t i = 0; i < count; ++i) {
            auto& slot = items[static_cast<size_t>(i)];
            if (!slot.has_value()) {
                ++holes;
            } else if (holes > 0) {
                items[static_cast<size_t>(i - holes)] = std::move(slot);
                // A moved-from optional still has a value, so without the reset this slot would
                // not read as a hole.
                slot.reset();
            }
        }
        count -= holes;
    }

    void Clear() {
        for (int32_t i = 0; i < count; ++i) items[static_cast<size_t>(i)].reset();
        count = 0;
    }

    // Shrinking below count cuts elements off the end. Capacity 0 is accepted, and GrowIfFull can
    // grow from it.
    void Resize(int32_t newCapacity) {
        newCapacity = std::max(newCapacity, 0);
        if (newCapacity == capacity) return;
        if (newCapacity < count) count = newCapacity;
        std::vector<std::optional<T>> next(static_cast<size_t>(newCapacity));
        for (int32_t i = 0; i < count; ++i) next[static_cast<size_t>(i)] = std::move(items[static_cast<size_t>(i)]);
        items = std::move(next);
        capacity = newCapacity;
    }

    // Reads a slot; a hole or a slot out of range reads as T{}.
    T Get(int32_t i) const {
        if (i < 0 || i >= capacity || !items[static_cast<size_t>(i)]) return T{};
        return *items[static_cast<size_t>(i)];
    }
    // Can fill a hole, but never changes count.
    void Set(int32_t i, T item) {
        if (i >= 0 && i < capacity) items[static_cast<size_t>(i)] = std::move(item);
    }
    void Set(const CompactArray& other) {
        // Clearing first would empty the source if both were the same array.
        if (&other == this) return;
        Clear();
        for (int32_t i = 0; i < other.count; ++i)
            if (other.items[static_cast<size_t>(i)]) Add(*other.items[static_cast<size_t>(i)]);
    }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    // Holes never match, even when item equals T{}.
    int32_t IndexOf(const T& item) const {
        for (int32_t i = 0; i < count; ++i)
            if (Equal(items[static_cast<size_t>(i)], item)) return i;
        return -1;
    }
    int32_t LastIndexOf(const T& item) const {
        for (int32_t i = count - 1; i >= 0; --i)
            if (Equal(items[static_cast<size_t>(i)], item)) return i;
        return -1;
    }
    bool ContainsStrict(const T& item) const { return IndexOfStrict(item) >= 0; }
    int32_t IndexOfStrict(const T& item) const {
        for (int32_t i = 0; i < count; ++i) {
            const auto& slot = items[static_cast<size_t>(i)];
            if (slot && Same(*slot, item)) return i;
        }
        return -1;
    }

    // The first used element of dynamic type U (for pointer elements).
    template <class U>
    auto TryGet() const {
        for (int32_t i = 0; i < count; ++i) {
            const auto& slot = items[static_cast<size_t>(i)];
            if (!slot) continue;
            // Smart pointers that dynamic_pointer_cast accepts take this branch at compile time;
            // raw pointers take the other.
            if constexpr (requires { std::dynamic_pointer_cast<U>(*slot); }) {
                if (auto p = std::dynamic_pointer_cast<U>(*slot)) return p;
            } else {
                if (auto p = dynamic_cast<U*>(*slot)) return p;
            }
        }
        // The deduced return type needs this empty result to have the same type as the one
        // returned in the loop.
        if constexpr (requires { std::dynamic_pointer_cast<U>(std::declval<T>()); }) return std::shared_ptr<U>();
        else return static_cast<U*>(nullptr);
    }

    // Sorts the used slots; holes go last.
    template <class Cmp>
    void Sort(Cmp comparer) {
        std::stable_sort(items.begin(), items.begin() + count,
                         [&](const std::optional<T>& a, const std::optional<T>& b) {
                             // Two holes compare as equivalent, which keeps the ordering valid,
                             // and the comparer never sees a hole. Count still includes them
                             // afterwards.
                             if (!a || !b) return a.has_value() && !b.has_value();
                             return comparer(*a, *b);
                         });
    }

    template <class Out>
    void ToArray(Out* target) const {
        // The target must already have room for count elements, as nothing here resizes it; holes
        // arrive as T{}.
        if (!target) return;
        for (int32_t i = 0; i < count; ++i) (*target)[static_cast<size_t>(i)] = Get(i);
    }

    int32_t Count() const { return count; }
    int32_t Capacity() const { return capacity; }
    bool IsEmpty() const { return count == 0; }
    bool IsFull() const { return count == capacity; }
    // T{} when empty.
    T First() const { return count == 0 ? T{} : Get(0); }
    T Last() const { return count == 0 ? T{} : Get(count - 1); }

private:
    void GrowIfFull() {
        // Doubling 0 stays 0, so the minimum of 1 lets an array resized to nothing grow again.
        if (count >= capacity) Resize(std::max(capacity * 2, 1));
    }

    // Equality of the elements themselves: pointees for pointer elements whose
    // pointee compares, the values otherwise.
    static bool Equal(const std::optional<T>& slot, const T& item) {
        if (!slot) return false;
        const T& a = *slot;
        if constexpr (requires {
                          *a == *item;
                          static_cast<bool>(a);
                      }) {
            // Two null pointers are equal and a null never equals a non-null one; settling that
            // here keeps the next line from dereferencing null.
            if (!a || !item) return !a && !item;
            return *a == *item;
        } else {
            return a == item;
        }
    }
    static bool Same(const T& a, const T& b) {
        // Pointers, raw or with a get(), match only by address, so two objects with equal contents
        // differ here though Equal may match them.
        if constexpr (std::is_pointer_v<T> || requires { a.get(); }) return a == b;
        else return &a == &b || a == b;
    }

    // Must stay declared before items, because the constructor sizes items from it.
    int32_t capacity;
    int32_t count = 0;
    std::vector<std::optional<T>> items;
};
