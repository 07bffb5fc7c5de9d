/*
 * Walks a stream of tagged entries from front to back and turns it into names, numbers, nodes and
 * references. The inline readers in the header take the common shapes; most of the code here takes
 * what they leave, such as damaged or cut data, types met for the first time, ids beyond the
 * tables, and values to be skipped. Everything shares one position and one failure flag, and once
 * the flag is set ReadEntry and the payload readers return false. A started node must be closed
 * with EndNode, and its reference id is registered before its content is read, so that references
 * inside it can be checked.
 */
#include "save/SaveReader.h"

#include "engine/core/Log.h"
#include "save/SaveEntry.h"
#include "save/SaveText.h"
#include "save/SaveWriter.h"

#include <algorithm>
#include <cstring>

// Keeps a pointer and a length, not a copy: the caller's buffer must outlive the reader and the
// entry and type names taken from it, which are views into it.
SaveReader::SaveReader(std::string_view data)
    : data_(reinterpret_cast<const uint8_t*>(data.data())), size_(data.size()) {}

// The first message wins, since later failures are mostly its consequences. The byte given is
// where reading stood: for a value cut short that is the value's first byte, because Need does not
// move the position when it refuses.
void SaveReader::Fail(std::string message) {
    if (failed_) return;
    failed_ = true;
    error_ = std::move(message) + " (at byte " + std::to_string(pos_) + ")";
}

bool SaveReader::EndsInsideAValue() {
    Fail("the data ends inside a value");
    return false;
}

bool SaveReader::ReadF32(float& v) {
    int32_t i;
    if (!ReadI32(i)) return false;
    std::memcpy(&v, &i, 4);
    return true;
}

// Flag 0 means one byte per character, flag 1 two. With flag 1 and count 3 the characters take 6
// bytes and the view spans 11, the 5 header bytes included. An empty text is accepted and gives a
// view of 5 bytes.
bool SaveReader::ReadStoredText(std::string_view& stored) {
    const std::size_t start = pos_;
    uint8_t flag;
    int32_t count;
    if (!ReadU8(flag) || !ReadI32(count)) return false;
    // A negative count has to be refused before the cast below, which would turn it into a huge
    // size.
    if (flag > 1 || count < 0) {
        Fail("a text with a bad header");
        return false;
    }
    const std::size_t bytes = static_cast<std::size_t>(count) * (flag == 1 ? 2u : 1u);
    if (!Need(bytes)) return false;
    pos_ += bytes;
    // The header stays in the view because DecodeText needs the flag to know the character width.
    stored = std::string_view(reinterpret_cast<const char*>(data_ + start), pos_ - start);
    return true;
}

// The view must hold at least the 5 header bytes, or the subtraction wraps. For 11 bytes with flag
// 1, n is 6, which is 3 wide characters.
std::string SaveReader::DecodeText(std::string_view stored) {
    const auto* p = reinterpret_cast<const uint8_t*>(stored.data());
    const std::size_t n = stored.size() - 5;
    return p[0] == 1 ? SaveText::FromWide(p + 5, n / 2) : SaveText::FromNarrow(p + 5, n);
}

// On failure `out` keeps its former value.
bool SaveReader::ReadText(std::string& out) {
    std::string_view stored;
    if (!ReadStoredText(stored)) return false;
    out = DecodeText(stored);
    return true;
}

// ReadEntry calls this before moving on, so the reported position is that of the byte itself.
bool SaveReader::NotAnEntry(uint8_t c) {
    Fail("a byte that is no entry (" + std::to_string(c) + ")");
    return false;
}

bool SaveReader::BadEntryName() {
    Fail("an entry name with a bad header");
    return false;
}

// Reads the name again step by step from its first byte, so that the failure carries the position
// of the part that broke: with 3 bytes left the flag is read and the count fails one byte later.
// Unlike a text value, a name may not be empty, so a count of 0 is refused.
bool SaveReader::BadOrCutEntryName(Entry& e) {
    const std::size_t start = pos_;
    uint8_t flag;
    int32_t count;
    if (!ReadU8(flag) || !ReadI32(count)) return false;
    if (flag > 1 || count <= 0) return BadEntryName();
    const std::size_t bytes = static_cast<std::size_t>(count) * (flag == 1 ? 2u : 1u);
    if (!Need(bytes)) return false;
    // Only a damaged name comes here; a whole one is taken as the fast path takes it.
    pos_ += bytes;
    e.rawName = std::string_view(reinterpret_cast<const char*>(data_ + start), pos_ - start);
    return true;
}

bool SaveReader::TooFewElements() {
    Fail("an array holds fewer elements than its count");
    return false;
}

// The comparison comes before the move so that the position never passes the end; Remaining and
// Need subtract it from the size without a sign.
bool SaveReader::SkipBytes(uint64_t n) {
    if (n > Remaining()) {
        Fail("a value larger than the data");
        return false;
    }
    pos_ += n;
    return true;
}

bool SaveReader::NodeCutShort(uint8_t code) {
    Fail(code == SaveEntry::EndOfStream ? "the data ends inside a node" : "an end of array inside a node");
    return false;
}

// Unnamed entries have an empty view, which DecodeText cannot take.
std::string SaveReader::NameOf(const Entry& e) const {
    if (e.rawName.size() < 5) return "";
    return DecodeText(e.rawName);
}

// The wide result holds the full range of both signed and unsigned 64-bit values, so the caller
// can check it against its own range without a wrap. An entry of another kind returns false
// without a failure; Failed tells that case from damaged data.
bool SaveReader::ReadIntegerPayload(const Entry& e, __int128& v) {
    switch (e.code) {
        case 15:
        case 16: {
            uint8_t b;
            if (!ReadU8(b)) return false;
            // The sign is taken from the byte: 0xFF is -1 here and 255 under codes 17 and 18.
            v = static_cast<int8_t>(b);
            return true;
        }
        case 17:
        case 18: {
            uint8_t b;
            if (!ReadU8(b)) return false;
            v = b;
            return true;
        }
        case 19:
        case 20: {
            uint16_t s;
            if (!ReadU16(s)) return false;
            v = static_cast<int16_t>(s);
            return true;
        }
        case 21:
        case 22: {
            uint16_t s;
            if (!ReadU16(s)) return false;
            v = s;
            return true;
        }
        case 23:
        case 24: {
            int32_t i;
            if (!ReadI32(i)) return false;
            v = i;
            return true;
        }
        case 25:
        case 26: {
            int32_t i;
            if (!ReadI32(i)) return false;
            // Without the unsigned step 0xFFFFFFFF would arrive as -1 instead of 4294967295.
            v = static_cast<uint32_t>(i);
            return true;
        }
        case 27:
        case 28: {
            int64_t l;
            if (!ReadI64(l)) return false;
            v = l;
            return true;
        }
        case 29:
        case 30: {
            uint64_t l;
            if (!ReadU64(l)) return false;
            v = l;
            return true;
        }
        default: return false;
    }
}

// Skipping nested nodes and arrays recurses, so this limit also bounds the stack a stream can use.
// The level stays counted after a failure, when nothing more is read.
bool SaveReader::EnterNode() {
    if (++depth_ > SaveWriter::kMaxDepth) {
        Fail("nodes nested too deeply");
        return false;
    }
    return true;
}

// BeginNode comes here with the position still on the type entry, for anything but a known type id
// within the depth limit. The type entry is an id named earlier, an id with its name, or a null; a
// reference node's own id follows it.
bool SaveReader::BeginNodeSlowly(const Entry& e, Type*& type, int32_t& id, bool& hasId) {
    type = nullptr;
    id = -1;
    hasId = e.code == SaveEntry::NamedStartOfReferenceNode || e.code == SaveEntry::UnnamedStartOfReferenceNode;
    if (!EnterNode()) return false;
    uint8_t t;
    if (!ReadU8(t)) return false;
    if (t == SaveEntry::TypeID) {
        int32_t tid;
        if (!ReadI32(tid)) return false;
        type = FindType(tid);
        if (!type) {
            Fail("a type id that was never named (" + std::to_string(tid) + ")");
            return false;
        }
    } else if (t == SaveEntry::TypeName) {
        int32_t tid;
        std::string_view name;
        if (!ReadI32(tid) || !ReadStoredText(name)) return false;
        Type& slot = TypeSlot(tid);
        // An id named a second time gets a fresh Type, so the record matched with the old name and
        // its warned mark do not carry over.
        slot = Type{name};
        // This pointer holds only until another type is named: TypeSlot may then grow the vector
        // and move its slots.
        type = &slot;
    } else if (t != SaveEntry::UnnamedNull) {
        Fail("a node without a type entry");
        return false;
    }
    if (hasId && !ReadI32(id)) return false;
    return true;
}

bool SaveReader::CountTooLarge(int64_t count) {
    Fail("an array count larger than the data (" + std::to_string(count) + ")");
    return false;
}

// The stream's length sizes the arena. RecordAllocator calls this at the first request, so a
// stream without records makes none.
void SaveReader::MakeArena() { arena_ = SaveArenaAllocator<char>(SaveRecordArena::Make(size_)); }

bool SaveReader::NoEndOfArray(const char* node) {
    Entry e;
    if (!ReadEntry(e)) return false;
    if (e.code != SaveEntry::EndOfArray) {
        Fail(std::string("an array holds more elements than its count in ") + node);
        return false;
    }
    return true;
}

// Growing the table leaves slots no type has claimed yet; `used` tells them from named ones.
SaveReader::Type* SaveReader::FindType(int32_t id) {
    if (id >= 0 && static_cast<std::size_t>(id) < types_.size()) {
        TypeSlotEntry& t = types_[static_cast<std::size_t>(id)];
        return t.used ? &t.type : nullptr;
    }
    auto it = farTypes_.find(id);
    return it == farTypes_.end() ? nullptr : &it->second;
}

// In a stream of 1000 bytes, id 1 makes a table of 32 slots and id 40 then doubles it to 64. Ids
// at or past the stream's length, and negative ones, go to the map, so one odd id costs one map
// entry and not a huge vector.
SaveReader::Type& SaveReader::TypeSlot(int32_t id) {
    if (id >= 0 && static_cast<std::size_t>(id) < size_) {
        if (static_cast<std::size_t>(id) >= types_.size())
            types_.resize(std::min(
                size_, std::max({static_cast<std::size_t>(id) + 1, types_.size() * 2, std::size_t{kFirstTypes}})));
        TypeSlotEntry& t = types_[static_cast<std::size_t>(id)];
        t.used = true;
        return t.type;
    }
    return farTypes_[id];
}

// Claim comes here for an id beyond the table or already taken. In a stream of 12800 bytes the
// first id makes 12800 / 128 + 32 = 132 slots, and id 132 then doubles them to 264. A repeated id
// is a failure, as references to it would be ambiguous.
SaveReader::Reference* SaveReader::ClaimSlowly(int32_t id) {
    if (id >= 0 && static_cast<std::size_t>(id) < size_) {
        // Ids come in order: the table grows in steps, not once per object, and
        // never past the stream's length, where the far ids begin. The first
        // step is sized from the length, which bounds the count of nodes.
        if (static_cast<std::size_t>(id) >= refs_.size())
            refs_.resize(std::min(size_,
                                  std::max({static_cast<std::size_t>(id) + 1, refs_.size() * 2,
                                            size_ / kBytesPerReference + kFirstReferences})));
        Slot& s = refs_[static_cast<std::size_t>(id)];
        if (s.used) {
            Fail("two objects with reference id " + std::to_string(id));
            return nullptr;
        }
        s.used = true;
        return &s.ref;
    }
    auto [it, added] = farRefs_.try_emplace(id);
    if (!added) {
        Fail("two objects with reference id " + std::to_string(id));
        return nullptr;
    }
    return &it->second;
}

SaveReader::Reference* SaveReader::FindFarReference(int32_t id) {
    auto it = farRefs_.find(id);
    return it == farRefs_.end() ? nullptr : &it->second;
}

// An unknown or still open target ends the reading; a target of another type only gives null and a
// warning, and reading goes on. The tag comparison is what lets the caller cast the untyped
// pointer back to its record type.
std::shared_ptr<void> SaveReader::Resolve(int32_t id, const void* tag, const char* node) {
    Reference* r = Find(id);
    if (!r) {
        Fail("a reference to an unknown object (" + std::to_string(id) + ")");
        return nullptr;
    }
    // The target's node encloses this reference, so its record is not complete yet.
    if (r->open) {
        Fail("a reference cycle through object " + std::to_string(id));
        return nullptr;
    }
    if (!r->object || r->tag != tag) {
        engine::Log::Warning("save: reference {} in {} is not an object of the member's type; left null", id, node);
        return nullptr;
    }
    // `object` counts from 1, because 0 marks an id without a record.
    return records_[r->object - 1];
}

// Skip takes nested nodes and arrays with their own ends, so an end met in this loop belongs to
// this level and must be of the matching kind.
void SaveReader::SkipNodeContent(bool array) {
    Entry c;
    while (ReadEntry(c)) {
        // ReadEntry returns the end of the data as an ordinary entry, so it has to be made a
        // failure here.
        if (c.code == SaveEntry::EndOfStream) {
            Fail("the data ends inside a node");
            return;
        }
        if (c.code == (array ? SaveEntry::EndOfArray : SaveEntry::EndOfNode)) return;
        if (c.code == SaveEntry::EndOfArray || c.code == SaveEntry::EndOfNode) {
            Fail(array ? "an end of node inside an array" : "an end of array inside a node");
            return;
        }
        Skip(c);
    }
}

void SaveReader::Skip(const Entry& e) {
    if (failed_) return;
    int32_t i32;
    switch (e.code) {
        case 1:
        case 2:
        case 3:
        case 4: {
            Type* type;
            int32_t id;
            bool hasId;
            if (!BeginNode(e, type, id, hasId)) return;
            // Later references may point at it: keep the id, with no object.
            if (hasId && !RegisterEmpty(id, true)) return;
            SkipNodeContent(false);
            // The slot is looked up again because ids registered inside the node may have grown
            // the table and moved it.
            if (hasId)
                if (auto* r = Find(id)) r->open = false;
            EndNode();
            return;
        }
        case 6: {
            int64_t count;
            // The count is only checked against the bytes left; the elements are skipped up to the
            // end of array, not counted.
            if (!ReadArrayCount(count) || !EnterNode()) return;
            SkipNodeContent(true);
            EndNode();
            return;
        }
        case 8: {
            int32_t count, size;
            if (!ReadI32(count) || !ReadI32(size)) return;
            if (count < 0 || size < 0) {
                Fail("a primitive array with a negative count");
                return;
            }
            // Both factors are below 2^31, so the product fits in 64 bits: 3 elements of 8 bytes
            // give 24.
            const uint64_t bytes = static_cast<uint64_t>(count) * static_cast<uint64_t>(size);
            if (bytes > Remaining()) {
                Fail("a primitive array larger than the data");
                return;
            }
            pos_ += bytes;
            return;
        }
        case 9:
        case 10:
        case 11:
        // The reference is passed over unresolved, so an unknown target is no failure here.
        case 12: ReadI32(i32); return;
        case 13:
        case 14:
        case 35:
        case 36:
        case 41:
        case 42:
            if (Need(16)) pos_ += 16;
            return;
        case 15:
        case 16:
        case 17:
        case 18:
        case 43:
        case 44:
            if (Need(1)) pos_ += 1;
            return;
        case 19:
        case 20:
        case 21:
        case 22:
        case 37:
        case 38:
            if (Need(2)) pos_ += 2;
            return;
        case 23:
        case 24:
        case 25:
        case 26:
        case 31:
        case 32:
            if (Need(4)) pos_ += 4;
            return;
        case 27:
        case 28:
        case 29:
        case 30:
        case 33:
        case 34:
            if (Need(8)) pos_ += 8;
            return;
        case 39:
        case 40:
        case 50:
        case 51: {
            std::string_view s;
            ReadStoredText(s);
            return;
        }
        case 45:
        case 46: return;
        // Any other code gives no length to pass over, so the next entry could not be found.
        default: Fail(std::string("an entry that cannot stand here: ") + SaveEntry::Describe(e.code)); return;
    }
}

// A mismatch costs this one value, not the whole read. Nothing of the payload may have been read
// before the call, since Skip starts at its first byte.
void SaveReader::SkipWrongKind(const Entry& e, const char* expected, const char* node) {
    engine::Log::Warning("save: entry '{}' ({}) in {} does not hold a {}; skipped", NameOf(e),
                         SaveEntry::Describe(e.code), node, expected);
    Skip(e);
}

void SaveReader::SkipUnknown(const Entry& e, const char* node) {
    engine::Log::Warning("save: entry '{}' ({}) in {} matches no field; skipped", NameOf(e),
                         SaveEntry::Describe(e.code), node);
    Skip(e);
}

void SaveReader::SkipUnexpected(const Entry& e, const char* node) {
    if (e.Named()) {
        SkipUnknown(e, node);
        return;
    }
    engine::Log::Error("save: an unnamed entry ({}) in {}; skipped", SaveEntry::Describe(e.code), node);
    Skip(e);
}

bool SaveReader::Type::Names(const char* typeName) const {
    // Only ASCII can match: any other character stands as a byte that matches
    // nothing, so short names need no decoding.
    const auto* p = reinterpret_cast<const uint8_t*>(stored.data());
    const bool wide = p[0] == 1;
    const std::size_t count = (stored.size() - 5) / (wide ? 2 : 1);
    char ascii[128];
    // A name too long for the buffer is decoded in full and compared the same way.
    if (count > sizeof ascii) return MatchesRecord(Name(), typeName);
    for (std::size_t i = 0; i < count; ++i) {
        // The low byte comes first. The whole unit is tested against 0x80 before it is narrowed;
        // otherwise 0x0141 would be cut to 0x41 and pass for 'A'.
        const unsigned u = wide ? (p[5 + 2 * i] | (p[6 + 2 * i] << 8)) : p[5 + i];
        ascii[i] = u < 0x80 ? static_cast<char>(u) : '\x80';
    }
    return MatchesRecord(std::string_view(ascii, count), typeName);
}

bool SaveReader::MatchesRecord(std::string_view name, const char* typeName) {
    // The class name stands before the module name: "PBRoute, module".
    std::string_view s(name);
    if (auto comma = s.find(','); comma != std::string_view::npos) s = s.substr(0, comma);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    std::string_view want(typeName);
    // '+' and '.' count as the same separator, so "Outer+Inner" equals "Outer.Inner".
    auto same = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            const char x = a[i] == '+' ? '.' : a[i];
            const char y = b[i] == '+' ? '.' : b[i];
            if (x != y) return false;
        }
        return true;
    };
    // Failing a full match, the wanted name must end the stored one right after a '.', so
    // "MyPBRoute" is no match for "PBRoute". The length test comes first because it keeps the
    // index of that '.' from wrapping.
    if (same(s, want)) return true;
    // A namespace before the class name: "Game.PBRoute".
    return s.size() > want.size() && s[s.size() - want.size() - 1] == '.' &&
        same(s.substr(s.size() - want.size()), want);
}
