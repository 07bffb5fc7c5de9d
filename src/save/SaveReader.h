#pragma once
// The state of reading one stream: position, type table, reference table and
// the first error. Reading stops at the first error; SaveCodec decides what
// each entry means for the value that holds it.
#include "save/SaveEntry.h"
#include "save/SaveRecordArena.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class SaveReader {
public:
    explicit SaveReader(std::string_view data);

    struct Entry {
        uint8_t code = 0;
        // The name text as stored (flag, count, characters); empty for unnamed entries.
        std::string_view rawName;
        bool Named() const { return !rawName.empty(); }
    };
    // A type met in the stream, and the record type it was matched with. The
    // name stays as stored (flag, count, characters) until a record asks for it:
    // collections never read theirs.
    struct Type {
        Type() = default;
        explicit Type(std::string_view storedName) : stored(storedName) {}
        std::string_view stored;
        const void* matchedTag = nullptr;
        bool warned = false;
        const std::string& Name() {
            if (!decoded) {
                name = DecodeText(stored);
                decoded = true;
            }
            return name;
        }

    private:
        std::string name;
        bool decoded = false;
    };
    // An object registered under a reference id.
    struct Reference {
        std::shared_ptr<void> object;  // null for collections and skipped nodes
        const void* tag = nullptr;  // the record type, or null
        bool open = false;  // its node is still being read
    };

    bool Failed() const { return failed_; }
    const std::string& Error() const { return error_; }
    void Fail(std::string message);
    bool AtEnd() const { return pos_ >= size_; }
    std::size_t Remaining() const { return size_ - pos_; }

    // The next entry; code 49 when the data has ended. False on a byte the format forbids.
    bool ReadEntry(Entry& e) {
        // Members are read into locals first: a store through `e` may alias them.
        if (failed_) {
            e = Entry{};
            return false;
        }
        const std::size_t pos = pos_;
        if (pos >= size_) {
            e = Entry{};
            e.code = SaveEntry::EndOfStream;
            return true;
        }
        const uint8_t c = data_[pos];
        if (c == SaveEntry::Invalid || (c >= SaveEntry::TypeName && c <= SaveEntry::EndOfStream) ||
            c > SaveEntry::UnnamedExternalReferenceByString) {
            e = Entry{};
            return NotAnEntry(c);
        }
        pos_ = pos + 1;
        if (!SaveEntry::IsNamed(c)) {
            e.code = c;
            e.rawName = {};
            return true;
        }
        return ReadEntryName(e, c);
    }
    // The next entry of a node's content: false at its end of node, or on failure
    // (the end of the data inside a node is a failure).
    bool NextInNode(Entry& e) {
        if (!ReadEntry(e)) return false;
        if (e.code == SaveEntry::EndOfNode) return false;
        if (e.code == SaveEntry::EndOfStream || e.code == SaveEntry::EndOfArray) return NodeCutShort(e.code);
        return true;
    }
    // The next element of an array read by its count; its end comes too early is a failure.
    bool ReadElement(Entry& e);
    std::string NameOf(const Entry& e) const;
    bool SkipBytes(uint64_t n);

    // The fixed-width values are little-endian.
    [[gnu::always_inline]] bool ReadU8(uint8_t& v) {
        if (!Need(1)) return false;
        v = data_[pos_++];
        return true;
    }
    [[gnu::always_inline]] bool ReadU16(uint16_t& v) {
        if (!Need(2)) return false;
        v = static_cast<uint16_t>(data_[pos_] | (data_[pos_ + 1] << 8));
        pos_ += 2;
        return true;
    }
    [[gnu::always_inline]] bool ReadI32(int32_t& v) {
        if (!Need(4)) return false;
        v = static_cast<int32_t>(LoadU32(data_ + pos_));
        pos_ += 4;
        return true;
    }
    [[gnu::always_inline]] bool ReadU64(uint64_t& v) {
        if (!Need(8)) return false;
        v = static_cast<uint64_t>(LoadU32(data_ + pos_)) | (static_cast<uint64_t>(LoadU32(data_ + pos_ + 4)) << 32);
        pos_ += 8;
        return true;
    }
    bool ReadI64(int64_t& v) {
        uint64_t u;
        if (!ReadU64(u)) return false;
        v = static_cast<int64_t>(u);
        return true;
    }
    bool ReadF32(float& v);
    bool ReadText(std::string& out);
    // A text's bytes as stored (flag, count, characters), checked but not decoded.
    bool ReadStoredText(std::string_view& stored);
    // The text of bytes ReadStoredText accepted.
    static std::string DecodeText(std::string_view stored);
    // An integer entry of any width; false (and nothing consumed) for another kind.
    bool ReadIntegerPayload(const Entry& e, __int128& v);

    // The start of a node (codes 1 to 4): its type entry and, for a reference
    // node, its id. `type` is null when the node has no type. False on failure.
    bool BeginNode(const Entry& e, Type*& type, int32_t& id, bool& hasId);
    void EndNode() { --depth_; }
    // The count of a start of array, checked against the bytes left.
    bool ReadArrayCount(int64_t& count);
    // Expects the end of array that closes an array read element by element.
    bool ExpectEndOfArray(const char* node);

    // Reference table.
    bool Register(int32_t id, std::shared_ptr<void> object, const void* tag, bool open);
    Reference* Find(int32_t id) {
        if (id >= 0 && static_cast<std::size_t>(id) < refs_.size()) {
            Slot& s = refs_[static_cast<std::size_t>(id)];
            return s.used ? &s.ref : nullptr;
        }
        return FindFarReference(id);
    }
    // An internal reference's target: null (and a warning or a failure) when
    // it is not a record of `tag`.
    std::shared_ptr<void> Resolve(int32_t id, const void* tag, const char* node);

    // Skips an entry's payload whole, nested nodes and arrays included.
    void Skip(const Entry& e);
    // Skips an entry that does not fit the value that should hold it.
    void SkipWrongKind(const Entry& e, const char* expected, const char* node);
    // Skips an entry whose name matches no field of the node.
    void SkipUnknown(const Entry& e, const char* node);
    // Handles an entry a node's content cannot hold: named ones are skipped with a
    // warning, an unnamed one is logged as an error and skipped.
    void SkipUnexpected(const Entry& e, const char* node);

    // What the records of this stream are allocated with (one arena per stream).
    const SaveArenaAllocator<char>& RecordAllocator() {
        if (!records_.arena) records_ = SaveArenaAllocator<char>(SaveRecordArena::Make(size_));
        return records_;
    }

    // Whether a type name (as stored) names the record class `typeName`.
    static bool MatchesRecord(const std::string& stored, const char* typeName);

private:
    [[gnu::always_inline]] bool Need(std::size_t n) {
        if (failed_) return false;
        if (n > size_ - pos_) return EndsInsideAValue();
        return true;
    }
    static uint32_t LoadU32(const uint8_t* p) {
        return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
            (static_cast<uint32_t>(p[3]) << 24);
    }
    // The rare ends of the calls above, out of line.
    bool EndsInsideAValue();
    bool NotAnEntry(uint8_t c);
    bool BadEntryName();
    bool ReadEntryName(Entry& e, uint8_t code) {
        const std::size_t start = pos_;
        const std::size_t left = size_ - start;
        if (left >= 5) {
            const uint8_t flag = data_[start];
            const auto count = static_cast<int32_t>(LoadU32(data_ + start + 1));
            if (flag <= 1 && count > 0) {
                const std::size_t bytes = static_cast<std::size_t>(count) * (flag == 1 ? 2u : 1u);
                if (bytes <= left - 5) {
                    pos_ = start + 5 + bytes;
                    e.code = code;
                    e.rawName = std::string_view(reinterpret_cast<const char*>(data_ + start), 5 + bytes);
                    return true;
                }
            }
        }
        e = Entry{};
        e.code = code;
        return BadOrCutEntryName(e);
    }
    // A name that is damaged or cut short: the failure, at the byte it is met.
    bool BadOrCutEntryName(Entry& e);
    bool NodeCutShort(uint8_t code);
    Reference* FindFarReference(int32_t id);
    Type* FindType(int32_t id);
    Type& TypeSlot(int32_t id);
    bool EnterNode();
    void SkipNodeContent(bool array);

    // Writers number types and objects from 1 up, so ids below the stream's
    // length sit in vectors; any other id (only a strange stream has one) in maps.
    struct Slot {
        Reference ref;
        bool used = false;
    };
    struct TypeSlotEntry {
        Type type;
        bool used = false;
    };

    const uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
    std::vector<TypeSlotEntry> types_;
    std::unordered_map<int32_t, Type> farTypes_;
    std::vector<Slot> refs_;
    std::unordered_map<int32_t, Reference> farRefs_;
    SaveArenaAllocator<char> records_{nullptr};
    int depth_ = 0;
    bool failed_ = false;
    std::string error_;
};
