#pragma once
// The state of writing one stream: the bytes, the type table, the reference
// table and the shared comparers. What to write comes from SaveCodec.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Ids by address (records, types, comparers) in one open-addressed table: a
// player file holds a few thousand records, each looked up and added once.
class SavePointerIds {
public:
    bool Find(const void* key, int32_t& id) const {
        if (slots_.empty()) return false;
        for (std::size_t i = Home(key);; i = (i + 1) & (slots_.size() - 1)) {
            const Slot& s = slots_[i];
            if (s.key == key) {
                id = s.id;
                return true;
            }
            if (!s.key) return false;
        }
    }
    // Adds a key not yet in the table.
    void Add(const void* key, int32_t id) {
        if (2 * (used_ + 1) > slots_.size()) Grow(slots_.empty() ? wanted_ : 2 * slots_.size());
        std::size_t i = Home(key);
        while (slots_[i].key) i = (i + 1) & (slots_.size() - 1);
        slots_[i] = Slot{key, id};
        ++used_;
    }
    // Room for `n` keys before the table grows, taken at the first Add: a
    // stream of plain values (the time file) never pays for it.
    void Reserve(std::size_t n) {
        while (wanted_ < 2 * n) wanted_ *= 2;
    }

private:
    struct Slot {
        const void* key = nullptr;
        int32_t id = 0;
    };
    std::size_t Home(const void* key) const {
        const auto h = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(key)) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(h >> 32) & (slots_.size() - 1);
    }
    void Grow(std::size_t size) {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(size, Slot{});
        used_ = 0;
        for (const Slot& s : old)
            if (s.key) Add(s.key, s.id);
    }
    std::vector<Slot> slots_;
    std::size_t used_ = 0;
    std::size_t wanted_ = 64;
};

class SaveWriter {
public:
    // Deeper nesting than this is refused, by the reader as well, so every
    // stream the writer finishes can be read back.
    static constexpr int kMaxDepth = 256;

    // `reserve`: the bytes the stream is expected to take, so that a large file
    // is not copied again at each doubling of its buffer.
    explicit SaveWriter(std::size_t reserve = 4096);

    std::string& Bytes() { return out_; }
    bool Failed() const { return failed_; }
    const std::string& Error() const { return error_; }
    // Aborts the stream: nothing of it may be used.
    void Fail(std::string message);

    void PutByte(uint8_t b) { out_.push_back(static_cast<char>(b)); }
    // The fixed-width values are little-endian.
    void PutU16(uint16_t v) {
        const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
        out_.append(b, 2);
    }
    void PutI32(int32_t v) { PutU32(static_cast<uint32_t>(v)); }
    void PutU32(uint32_t v) {
        char b[4];
        for (int k = 0; k < 4; ++k) b[k] = static_cast<char>((v >> (8 * k)) & 0xFF);
        out_.append(b, 4);
    }
    void PutI64(int64_t s) {
        const auto v = static_cast<uint64_t>(s);
        char b[8];
        for (int k = 0; k < 8; ++k) b[k] = static_cast<char>((v >> (8 * k)) & 0xFF);
        out_.append(b, 8);
    }
    void PutF32(float v);
    void PutText(std::string_view utf8);
    // Appends `bytes`; the copy's first byte, to be filled in place until the next Put.
    char* PutBytes(const std::string& bytes) {
        const std::size_t at = out_.size();
        out_.append(bytes);
        return out_.data() + at;
    }
    // An entry code, named (`name` is an encoded text) or unnamed (`name` null:
    // the unnamed code follows the named one).
    void PutEntry(uint8_t namedCode, const std::string* name) {
        if (name) {
            PutByte(namedCode);
            out_ += *name;
        } else {
            PutByte(static_cast<uint8_t>(namedCode + 1));
        }
    }

    // The type entry of a type: its name the first time in the stream, its id after.
    void PutTypeEntry(const void* typeTag, const std::string& typeName);
    int32_t NextReferenceId() { return nextRef_++; }

    // Records already written, by identity.
    bool FindReference(const void* object, int32_t& id) const { return refs_.Find(object, id); }
    void AddReference(const void* object, int32_t id) { refs_.Add(object, id); }
    // Records whose node is being written; a reference back to one is a cycle.
    // They nest, so they are a stack, looked through only for a record met twice.
    bool IsOpen(const void* object) const { return std::find(open_.begin(), open_.end(), object) != open_.end(); }
    void Open(const void* object) { open_.push_back(object); }
    void Close(const void* object) {
        if (!open_.empty() && open_.back() == object) open_.pop_back();
        else if (auto it = std::find(open_.begin(), open_.end(), object); it != open_.end()) open_.erase(it);
    }

    // The comparer node shared by the dictionaries of one key type.
    bool FindComparer(const void* keyTag, int32_t& id) const { return comparers_.Find(keyTag, id); }
    void AddComparer(const void* keyTag, int32_t id) { comparers_.Add(keyTag, id); }

    // Node nesting; false (and the stream fails) beyond kMaxDepth.
    bool Enter();
    void Leave() { --depth_; }

private:
    std::string out_;
    SavePointerIds types_;
    SavePointerIds refs_;
    std::vector<const void*> open_;
    SavePointerIds comparers_;
    int32_t nextType_ = 0;
    int32_t nextRef_ = 0;
    int depth_ = 0;
    bool failed_ = false;
    std::string error_;
};
