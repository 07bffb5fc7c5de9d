#pragma once
// A map keyed by a 32-bit integer that enumerates in insertion order, as the
// design indexes must: several lookups scan "in map order", which is the order
// in which each key first stood in its table.
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

template <class V>
class IntMap {
public:
    using Entry = std::pair<int32_t, V>;

    // Adds the entry unless the key is present; the first entry of a key wins.
    bool TryAdd(int32_t key, V value) {
        auto [it, added] = index_.emplace(key, entries_.size());
        if (!added) return false;
        entries_.emplace_back(key, std::move(value));
        return true;
    }
    // The value of a key, creating a default one at the end when absent.
    V& GetOrAdd(int32_t key) {
        auto [it, added] = index_.emplace(key, entries_.size());
        if (added) entries_.emplace_back(key, V{});
        return entries_[it->second].second;
    }
    V* Find(int32_t key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    const V* Find(int32_t key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    bool ContainsKey(int32_t key) const { return index_.count(key) != 0; }
    int Count() const { return static_cast<int>(entries_.size()); }
    bool empty() const { return entries_.empty(); }
    void Clear() {
        entries_.clear();
        index_.clear();
    }
    const Entry& At(std::size_t i) const { return entries_[i]; }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    std::unordered_map<int32_t, std::size_t> index_;
};
