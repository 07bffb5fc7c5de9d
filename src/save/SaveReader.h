#pragma once
// The state of reading one stream: position, type table, reference table and
// the first error. Reading stops at the first error; SaveCodec decides what
// each entry means for the value that holds it.
#include "save/SaveEntry.h"
#include "save/SaveRecordArena.h"
#include "save/SaveWriter.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Values are copied out of the stream as they lie: its byte order is the machine's.
static_assert(std::endian::native == std::endian::little, "the stream is little-endian");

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
        // The name decoded, for the log.
        std::string Name() const { return DecodeText(stored); }
        // Whether it names the record class `typeName` (as MatchesRecord), read
        // from the stored characters.
        bool Names(const char* typeName) const;
    };
    // An object registered under a reference id. The records themselves are
    // held in a list of their own, so the table is plain data.
    struct Reference {
        uint32_t object = 0;  // 1 + its place among the records; 0 for collections and skipped nodes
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
    // The next entry when it is a named one with the name `encoded` (as stored,
    // `n` bytes): its code, with the position after the name. 0, with nothing
    // read, for anything else, which the caller then reads with NextInNode.
    // Taken here, an entry reads as NextInNode would read it: a record's fields
    // come in this order in its files, so most entries cost one comparison.
    [[gnu::always_inline]] uint8_t TakeNamed(const char* encoded, std::size_t n) {
        const std::size_t pos = pos_;
        if (failed_ || size_ - pos <= n) return 0;
        const uint8_t c = data_[pos];
        if (!SaveEntry::IsNamed(c) || !SameBytes(data_ + pos + 1, encoded, n)) return 0;
        pos_ = pos + 1 + n;
        return c;
    }
    // The entry TakeNamed has just taken.
    Entry Taken(uint8_t code, std::size_t n) const {
        Entry e;
        e.code = code;
        e.rawName = std::string_view(reinterpret_cast<const char*>(data_ + pos_ - n), n);
        return e;
    }
    // A fixed-width value TakeUnnamed has seen room for: no checks left to make.
    template <class T>
    [[gnu::always_inline]] T TakeFixed() {
        T v;
        std::memcpy(&v, data_ + pos_, sizeof(T));
        pos_ += sizeof(T);
        return v;
    }
    // Takes the next byte when it is `code`, an entry without a name or payload
    // (an end of node or of array); false, with nothing read, otherwise.
    [[gnu::always_inline]] bool TakeCode(uint8_t code) {
        if (failed_ || pos_ >= size_ || data_[pos_] != code) return false;
        ++pos_;
        return true;
    }
    // Takes an unnamed entry of `code` when at least `payload` bytes follow it
    // (a fixed-width element of an array, read next with TakeFixed).
    [[gnu::always_inline]] bool TakeUnnamed(uint8_t code, std::size_t payload) {
        if (failed_ || size_ - pos_ <= payload || data_[pos_] != code) return false;
        ++pos_;
        return true;
    }
    // The next element of an array read by its count; its end comes too early is a failure.
    bool ReadElement(Entry& e) {
        if (!ReadEntry(e)) return false;
        if (e.code == SaveEntry::EndOfArray || e.code == SaveEntry::EndOfNode || e.code == SaveEntry::EndOfStream)
            return TooFewElements();
        return true;
    }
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
    [[gnu::always_inline]] bool BeginNode(const Entry& e, Type*& type, int32_t& id, bool& hasId) {
        hasId = e.code == SaveEntry::NamedStartOfReferenceNode || e.code == SaveEntry::UnnamedStartOfReferenceNode;
        // Most nodes name a type met before; anything else goes the long way.
        const std::size_t pos = pos_;
        if (!failed_ && depth_ < SaveWriter::kMaxDepth && size_ - pos >= 9 && data_[pos] == SaveEntry::TypeID) {
            const auto tid = static_cast<int32_t>(LoadU32(data_ + pos + 1));
            if (tid >= 0 && static_cast<std::size_t>(tid) < types_.size() &&
                types_[static_cast<std::size_t>(tid)].used) {
                type = &types_[static_cast<std::size_t>(tid)].type;
                if (hasId) {
                    id = static_cast<int32_t>(LoadU32(data_ + pos + 5));
                    pos_ = pos + 9;
                } else {
                    id = -1;
                    pos_ = pos + 5;
                }
                ++depth_;
                return true;
            }
        }
        return BeginNodeSlowly(e, type, id, hasId);
    }
    void EndNode() { --depth_; }
    // The count of a start of array, checked against the bytes left.
    bool ReadArrayCount(int64_t& count) {
        if (!ReadI64(count)) return false;
        // Every element takes at least one byte.
        if (count < 0 || static_cast<uint64_t>(count) > Remaining()) return CountTooLarge(count);
        return true;
    }
    // Expects the end of array that closes an array read element by element.
    bool ExpectEndOfArray(const char* node) { return TakeCode(SaveEntry::EndOfArray) || NoEndOfArray(node); }
    // `count` 32-bit values, after a check that the data holds them.
    bool ReadI32s(int32_t* out, std::size_t count) {
        if (!Need(count * 4)) return false;
        std::memcpy(out, data_ + pos_, count * 4);
        pos_ += count * 4;
        return true;
    }

    // Reference table: a record under its id, its node open while it is read.
    template <class R>
    bool Register(int32_t id, const std::shared_ptr<R>& object, const void* tag) {
        Reference* ref = Claim(id);
        if (!ref) return false;
        if (records_.size() == records_.capacity()) records_.reserve(records_.size() * 2 + size_ / kBytesPerRecord);
        records_.push_back(object);
        ref->object = static_cast<uint32_t>(records_.size());
        ref->tag = tag;
        ref->open = true;
        return true;
    }
    // An id that holds no record (a collection, a skipped node).
    bool RegisterEmpty(int32_t id, bool open) {
        Reference* ref = Claim(id);
        if (!ref) return false;
        ref->open = open;
        return true;
    }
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
    [[gnu::always_inline]] const SaveArenaAllocator<char>& RecordAllocator() {
        if (!arena_.arena) MakeArena();
        return arena_;
    }

    // Whether a type name (decoded) names the record class `typeName`.
    static bool MatchesRecord(std::string_view name, const char* typeName);

private:
    // Takes runs of fixed-width fields straight from the data.
    friend class SaveRecordLayout;

    [[gnu::always_inline]] bool Need(std::size_t n) {
        if (failed_) return false;
        if (n > size_ - pos_) return EndsInsideAValue();
        return true;
    }
    // Names are a few dozen bytes: compared a word at a time, the last word
    // overlapping the one before it, without a library call.
    [[gnu::always_inline]] static bool SameBytes(const uint8_t* a, const char* b, std::size_t n) {
#if defined(__SSE2__)
        if (n >= 16) {
            for (std::size_t i = 0; i + 16 < n; i += 16)
                if (!Same16(a + i, b + i)) return false;
            return Same16(a + n - 16, b + n - 16);
        }
#endif
        if (n < 8)
            return n >= 4
                ? Word<uint32_t>(a) == Word<uint32_t>(b) && Word<uint32_t>(a + n - 4) == Word<uint32_t>(b + n - 4)
                : std::memcmp(a, b, n) == 0;
        for (std::size_t i = 0; i + 8 < n; i += 8)
            if (Word<uint64_t>(a + i) != Word<uint64_t>(b + i)) return false;
        return Word<uint64_t>(a + n - 8) == Word<uint64_t>(b + n - 8);
    }
#if defined(__SSE2__)
    [[gnu::always_inline]] static bool Same16(const uint8_t* a, const char* b) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b));
        return _mm_movemask_epi8(_mm_cmpeq_epi8(x, y)) == 0xFFFF;
    }
#endif
    template <class W, class C>
    [[gnu::always_inline]] static W Word(const C* p) {
        W w;
        std::memcpy(&w, p, sizeof w);
        return w;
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
    bool TooFewElements();
    bool CountTooLarge(int64_t count);
    bool NoEndOfArray(const char* node);
    bool BeginNodeSlowly(const Entry& e, Type*& type, int32_t& id, bool& hasId);
    // A fresh slot for an id; null (a failure) when the id is taken.
    [[gnu::always_inline]] Reference* Claim(int32_t id) {
        if (id >= 0 && static_cast<std::size_t>(id) < refs_.size()) {
            Slot& s = refs_[static_cast<std::size_t>(id)];
            if (!s.used) {
                s.used = true;
                return &s.ref;
            }
        }
        return ClaimSlowly(id);
    }
    // A reference slot beyond the table, far or already taken (a failure: null).
    Reference* ClaimSlowly(int32_t id);
    void MakeArena();
    Reference* FindFarReference(int32_t id);
    Type* FindType(int32_t id);
    Type& TypeSlot(int32_t id);
    bool EnterNode();
    void SkipNodeContent(bool array);

    // The first sizes of the tables: a reference node takes at least 11 bytes,
    // and our files hold one in a few hundred bytes.
    static constexpr std::size_t kFirstTypes = 32;
    static constexpr std::size_t kFirstReferences = 32;
    static constexpr std::size_t kBytesPerReference = 128;
    static constexpr std::size_t kBytesPerRecord = 256;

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
    std::vector<std::shared_ptr<void>> records_;
    SaveArenaAllocator<char> arena_{nullptr};
    int depth_ = 0;
    bool failed_ = false;
    std::string error_;
};
