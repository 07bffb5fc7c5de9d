/*
 * Gives saved records a nullable string, list, int array and ordered map. Each type starts out
 * null and keeps that state apart from its contents, and equality compares both, so a null and an
 * empty value differ. Adding through the list's and map's own methods ends the null state, SetNull
 * drops the contents with it, and Clear leaves the state as it is. Reading a null value is allowed
 * and looks like reading an empty one, so code that cares must ask IsNull.
 */
#pragma once
// The field kinds of saved records. Each can be null, and null is a different
// value from empty: the save format and the load repairs tell them apart.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// A string that can be null.
class Text {
public:
    Text() = default;
    // A null pointer makes a null text, while "" makes an empty one.
    Text(const char* s) : v_(s ? std::optional<std::string>(s) : std::nullopt) {}
    Text(std::string s) : v_(std::move(s)) {}
    Text(std::nullptr_t) {}

    bool IsNull() const { return !v_.has_value(); }
    void SetNull() { v_.reset(); }
    // The text, or "" when null.
    const std::string& str() const {
        // One shared empty string backs every null text, so the reference returned is valid in
        // both cases.
        static const std::string empty;
        return v_ ? *v_ : empty;
    }
    bool IsNullOrEmpty() const { return !v_ || v_->empty(); }
    Text& operator=(std::string s) {
        v_ = std::move(s);
        return *this;
    }
    Text& operator=(const char* s) {
        if (s) v_ = std::string(s);
        else v_.reset();
        return *this;
    }
    // Two nulls are equal; null and "" are not.
    bool operator==(const Text& o) const { return v_ == o.v_; }
    // A null text equals no string, not even "".
    bool operator==(const std::string& s) const { return v_ && *v_ == s; }
    // Unlike in the constructor, s must not be null here: it is read as a C string once this text
    // is set.
    bool operator==(const char* s) const { return v_ && *v_ == s; }

private:
    std::optional<std::string> v_;
};

// A list that can be null (a record field holding no list at all).
template <class T>
class List {
public:
    using value_type = T;
    List() = default;
    List(std::nullptr_t) {}
    // Empty braces pick the default constructor and so give a null list; Empty() makes an empty
    // one.
    List(std::initializer_list<T> init) : v_(std::vector<T>(init)), null_(false) {}
    static List Empty() {
        List l;
        l.null_ = false;
        return l;
    }

    bool IsNull() const { return null_; }
    // The elements go too, so a null list reports size 0.
    void SetNull() {
        v_.clear();
        null_ = true;
    }
    // Turns a null list into an empty one; leaves a list as it is.
    void Ensure() { null_ = false; }

    std::size_t size() const { return v_.size(); }
    int Count() const { return static_cast<int>(v_.size()); }
    bool empty() const { return v_.empty(); }
    // The index is not checked; it must be below size().
    T& operator[](std::size_t i) { return v_[i]; }
    const T& operator[](std::size_t i) const { return v_[i]; }
    auto begin() { return v_.begin(); }
    auto end() { return v_.end(); }
    auto begin() const { return v_.begin(); }
    auto end() const { return v_.end(); }
    void Add(T t) {
        null_ = false;
        v_.push_back(std::move(t));
    }
    void push_back(T t) { Add(std::move(t)); }
    // A null list stays null, and an emptied one stays non-null.
    void Clear() { v_.clear(); }
    // i must name an existing element, whereas Insert also takes i equal to size(), which appends.
    void RemoveAt(std::size_t i) { v_.erase(v_.begin() + static_cast<std::ptrdiff_t>(i)); }
    void Insert(std::size_t i, T t) {
        null_ = false;
        v_.insert(v_.begin() + static_cast<std::ptrdiff_t>(i), std::move(t));
    }
    bool Contains(const T& t) const { return std::find(v_.begin(), v_.end(), t) != v_.end(); }
    int IndexOf(const T& t) const {
        auto it = std::find(v_.begin(), v_.end(), t);
        return it == v_.end() ? -1 : static_cast<int>(it - v_.begin());
    }
    // Takes out the first match; later duplicates stay.
    bool Remove(const T& t) {
        auto it = std::find(v_.begin(), v_.end(), t);
        if (it == v_.end()) return false;
        v_.erase(it);
        return true;
    }
    // Changes made through the vector do not touch the null state, so call Ensure before filling a
    // null list this way.
    std::vector<T>& vec() { return v_; }
    const std::vector<T>& vec() const { return v_; }
    bool operator==(const List& o) const { return null_ == o.null_ && v_ == o.v_; }

private:
    std::vector<T> v_;
    bool null_ = true;
};

// A fixed int array (written as a primitive array); can be null.
class IntArray {
public:
    IntArray() = default;
    // Parentheses and braces differ: IntArray(3) is three zeros, IntArray{3} is a single element
    // of value 3.
    explicit IntArray(std::size_t n) : v_(n, 0), null_(false) {}
    IntArray(std::initializer_list<int32_t> init) : v_(init), null_(false) {}
    bool IsNull() const { return null_; }
    void SetNull() {
        v_.clear();
        null_ = true;
    }
    // Discards the old values as well: {1, 2} resized to 3 becomes {0, 0, 0}.
    void Resize(std::size_t n) {
        v_.assign(n, 0);
        null_ = false;
    }
    std::size_t size() const { return v_.size(); }
    int Length() const { return static_cast<int>(v_.size()); }
    int32_t& operator[](std::size_t i) { return v_[i]; }
    int32_t operator[](std::size_t i) const { return v_[i]; }
    auto begin() { return v_.begin(); }
    auto end() { return v_.end(); }
    auto begin() const { return v_.begin(); }
    auto end() const { return v_.end(); }
    std::vector<int32_t>& vec() { return v_; }
    const std::vector<int32_t>& vec() const { return v_; }
    bool operator==(const IntArray& o) const { return null_ == o.null_ && v_ == o.v_; }

private:
    std::vector<int32_t> v_;
    bool null_ = true;
};

// An insertion-ordered map that can be null. Removal keeps the order of the rest.
template <class K, class V>
class Dict {
public:
    using Entry = std::pair<K, V>;
    Dict() = default;
    Dict(std::nullptr_t) {}
    static Dict Empty() {
        Dict d;
        d.null_ = false;
        return d;
    }

    bool IsNull() const { return null_; }
    void SetNull() {
        e_.clear();
        null_ = true;
    }
    void Ensure() { null_ = false; }

    int Count() const { return static_cast<int>(e_.size()); }
    std::size_t size() const { return e_.size(); }
    bool empty() const { return e_.empty(); }
    bool ContainsKey(const K& k) const { return Find(k) != nullptr; }
    // A linear scan, so the cost grows with the entry count. The pointer goes into the vector:
    // adding or removing entries may leave it dangling.
    V* Find(const K& k) {
        for (auto& e : e_)
            if (e.first == k) return &e.second;
        return nullptr;
    }
    const V* Find(const K& k) const {
        for (auto& e : e_)
            if (e.first == k) return &e.second;
        return nullptr;
    }
    // On a miss, out keeps what it held.
    bool TryGetValue(const K& k, V& out) const {
        if (auto* v = Find(k)) {
            out = *v;
            return true;
        }
        return false;
    }
    // Adds or replaces, as an indexer assignment does.
    void Set(const K& k, V v) {
        null_ = false;
        // A replaced value keeps its key's place in the order; a new key goes to the end.
        if (auto* p = Find(k)) *p = std::move(v);
        else e_.emplace_back(k, std::move(v));
    }
    // Adds a new key; false when the key is present already.
    bool Add(const K& k, V v) {
        null_ = false;
        if (Find(k)) return false;
        e_.emplace_back(k, std::move(v));
        return true;
    }
    // Looking up a missing key inserts a default value and ends the null state, so use Find for a
    // pure read. The reference is good until entries are next added or removed.
    V& operator[](const K& k) {
        null_ = false;
        if (auto* p = Find(k)) return *p;
        e_.emplace_back(k, V{});
        return e_.back().second;
    }
    bool Remove(const K& k) {
        for (auto it = e_.begin(); it != e_.end(); ++it)
            if (it->first == k) {
                e_.erase(it);
                return true;
            }
        return false;
    }
    void Clear() { e_.clear(); }
    auto begin() { return e_.begin(); }
    auto end() { return e_.end(); }
    auto begin() const { return e_.begin(); }
    auto end() const { return e_.end(); }
    // The keys are copied, so a caller can walk them while removing entries from the map.
    std::vector<K> Keys() const {
        std::vector<K> k;
        for (auto& e : e_) k.push_back(e.first);
        return k;
    }
    // Order counts: the same pairs inserted in another order compare unequal.
    bool operator==(const Dict& o) const { return null_ == o.null_ && e_ == o.e_; }

private:
    std::vector<Entry> e_;
    bool null_ = true;
};

}  // namespace engine
