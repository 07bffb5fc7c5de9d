/*
 * Maps C++ field types to entries of the save stream, with one SaveCodec specialisation per kind
 * offering TypeName, Write and Read. A record's codec walks a layout built from its Fields
 * function, and the layout holds functions that lead back to the codec of each field; lists and
 * dictionaries do the same for their elements, so a whole graph is handled by recursion. The
 * writer and reader carry the shared state: reference ids, known types and a failure flag. The
 * codecs test that flag and stop, so an error deep in the graph ends the outer levels too.
 */
#pragma once
// How each field kind is written and read. A record is any type with a
// `kTypeName` and a `template <class A> void Fields(A&)` that lists its saved
// fields in declaration order; nothing else is asked of it.
#include "engine/core/Containers.h"
#include "engine/core/Log.h"
#include "save/SaveEntry.h"
#include "save/SaveReader.h"
#include "save/SaveRecordLayout.h"
#include "save/SaveText.h"
#include "save/SaveWriter.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>

// One address per type: the identity of a type in the writer's and reader's tables.
template <class T>
struct SaveTypeTag {
    // Only the address matters and the value is never read here. A static member of a template is
    // a separate object for each T, so two types never share a tag.
    static constexpr char tag = 0;
};
template <class T>
const void* SaveTag() {
    return &SaveTypeTag<T>::tag;
}

// Module names that end the type-name texts.
inline constexpr const char* kSaveRecordModule = "airline";
inline constexpr const char* kSaveCoreModule = "core";

// Declared without a body, so a field of a type that has no codec stops the build instead of being
// saved in some wrong form.
template <class T, class Enable = void>
struct SaveCodec;

// The key-equality comparer of the dictionaries with keys of K (no members).
template <class K>
struct SaveComparer {};

// ---- numbers and booleans ----
template <class T, uint8_t NamedCode>
struct SaveIntegerCodec {
    // The size of T picks the payload width. The unsigned casts keep the bit pattern: an int32_t
    // of -1 goes out as 0xFFFFFFFF and comes back as -1.
    static void Write(SaveWriter& w, const std::string* name, const T& v) {
        w.PutEntry(NamedCode, name);
        if constexpr (sizeof(T) == 2) w.PutU16(static_cast<uint16_t>(v));
        else if constexpr (sizeof(T) == 4) w.PutU32(static_cast<uint32_t>(v));
        else w.PutI64(static_cast<int64_t>(v));
    }
    // Takes the entry code that Write uses on a short path and other integer entries on a longer
    // one with a range check. When the value cannot be taken, v keeps what it held before.
    static void Read(SaveReader& r, const SaveReader::Entry& e, T& v, const char* node) {
        if (e.code == NamedCode) {
            // The width this field is written with: no range to check.
            if constexpr (sizeof(T) == 2) {
                uint16_t u;
                if (r.ReadU16(u)) v = static_cast<T>(u);
            } else if constexpr (sizeof(T) == 4) {
                // Also serves uint32_t: the bits of 4294967295 are read as -1, and the cast turns
                // them back into 4294967295.
                int32_t i;
                if (r.ReadI32(i)) v = static_cast<T>(i);
            } else {
                int64_t l;
                if (r.ReadI64(l)) v = static_cast<T>(l);
            }
            return;
        }
        // 128 bits hold the full range of both signed and unsigned 64-bit values, so the
        // comparisons below are exact. An entry of 70000 for a uint16_t field is above 65535, so
        // it is logged and the field is left alone.
        __int128 x = 0;
        if (r.ReadIntegerPayload(e, x)) {
            if (x < static_cast<__int128>(std::numeric_limits<T>::min()) ||
                x > static_cast<__int128>(std::numeric_limits<T>::max())) {
                engine::Log::Warning("save: entry '{}' in {} is out of the field's range; skipped", r.NameOf(e), node);
                return;
            }
            v = static_cast<T>(x);
            return;
        }
        // False can mean a failed stream or an entry that is no integer; only in the second case
        // is there still an entry to skip.
        if (!r.Failed()) r.SkipWrongKind(e, "integer", node);
    }
};

// The integer codecs inherit Write and Read and add just the type name, here "int32, core". That
// name becomes part of the names of collections that hold the type.
template <>
struct SaveCodec<int32_t> : SaveIntegerCodec<int32_t, SaveEntry::NamedInt> {
    static std::string TypeName() { return std::string("int32, ") + kSaveCoreModule; }
};
template <>
struct SaveCodec<uint32_t> : SaveIntegerCodec<uint32_t, SaveEntry::NamedUInt> {
    static std::string TypeName() { return std::string("uint32, ") + kSaveCoreModule; }
};
template <>
struct SaveCodec<uint16_t> : SaveIntegerCodec<uint16_t, SaveEntry::NamedUShort> {
    static std::string TypeName() { return std::string("uint16, ") + kSaveCoreModule; }
};
template <>
struct SaveCodec<int64_t> : SaveIntegerCodec<int64_t, SaveEntry::NamedLong> {
    static std::string TypeName() { return std::string("int64, ") + kSaveCoreModule; }
};

template <>
struct SaveCodec<float> {
    static std::string TypeName() { return std::string("float32, ") + kSaveCoreModule; }
    static void Write(SaveWriter& w, const std::string* name, const float& v) {
        w.PutEntry(SaveEntry::NamedFloat, name);
        w.PutF32(v);
    }
    // Takes only the two float entries. Unlike the integer codecs it converts no other kind of
    // number, so an integer entry is skipped and v is left unchanged.
    static void Read(SaveReader& r, const SaveReader::Entry& e, float& v, const char* node) {
        if (e.code == SaveEntry::NamedFloat || e.code == SaveEntry::UnnamedFloat) r.ReadF32(v);
        else r.SkipWrongKind(e, "float", node);
    }
};

template <>
struct SaveCodec<bool> {
    static std::string TypeName() { return std::string("bool, ") + kSaveCoreModule; }
    static void Write(SaveWriter& w, const std::string* name, const bool& v) {
        w.PutEntry(SaveEntry::NamedBoolean, name);
        w.PutByte(v ? 1 : 0);
    }
    static void Read(SaveReader& r, const SaveReader::Entry& e, bool& v, const char* node) {
        uint8_t b;
        if (e.code == SaveEntry::NamedBoolean || e.code == SaveEntry::UnnamedBoolean) {
            // Any byte other than zero counts as true, though Write puts only 0 or 1.
            if (r.ReadU8(b)) v = b != 0;
        } else {
            r.SkipWrongKind(e, "boolean", node);
        }
    }
};

// ---- text: null is a null entry, not an empty text ----
template <>
struct SaveCodec<engine::Text> {
    static std::string TypeName() { return std::string("text, ") + kSaveCoreModule; }
    static void Write(SaveWriter& w, const std::string* name, const engine::Text& v) {
        if (v.IsNull()) {
            w.PutEntry(SaveEntry::NamedNull, name);
            return;
        }
        w.PutEntry(SaveEntry::NamedString, name);
        w.PutText(v.str());
    }
    static void Read(SaveReader& r, const SaveReader::Entry& e, engine::Text& v, const char* node) {
        if (e.code == SaveEntry::NamedString || e.code == SaveEntry::UnnamedString) {
            // The text is read into a local first, so a failed read does not disturb v.
            std::string s;
            if (r.ReadText(s)) v = std::move(s);
        } else if (e.code == SaveEntry::NamedNull || e.code == SaveEntry::UnnamedNull) {
            v.SetNull();
        } else {
            r.SkipWrongKind(e, "text", node);
        }
    }
};

// ---- shared parts of the nodes ----
namespace save_detail {
// Rests on the numeric order of the entry codes: those from NamedStartOfReferenceNode to
// UnnamedStartOfStructNode must all be node starts. A code of another kind placed between them
// would be taken for a node.
inline bool IsNodeStart(uint8_t c) {
    return c >= SaveEntry::NamedStartOfReferenceNode && c <= SaveEntry::UnnamedStartOfStructNode;
}
inline bool IsNull(uint8_t c) { return c == SaveEntry::NamedNull || c == SaveEntry::UnnamedNull; }
inline bool IsInternalReference(uint8_t c) {
    return c == SaveEntry::NamedInternalReference || c == SaveEntry::UnnamedInternalReference;
}

// Writes the start of a collection's node; false when the stream failed.
template <class T>
bool BeginCollection(SaveWriter& w, const std::string* name) {
    // Enter is paired with the Leave in EndCollection. After a true result the caller must end
    // with EndCollection, unless the writer fails on the way.
    if (!w.Enter()) return false;
    w.PutEntry(SaveEntry::NamedStartOfReferenceNode, name);
    // Built once per collection type, since nested element types make the name a chain of joined
    // texts.
    static const std::string typeName = SaveCodec<T>::TypeName();
    w.PutTypeEntry(SaveTag<T>(), typeName);
    // Collections are values in memory: each is a new object of the stream.
    w.PutI32(w.NextReferenceId());
    return true;
}
inline void EndCollection(SaveWriter& w) {
    w.PutByte(SaveEntry::EndOfNode);
    w.Leave();
}

// Reads the start of a collection's node. Collection type names are taken by
// the member that holds them.
[[gnu::always_inline]] inline bool BeginCollection(SaveReader& r, const SaveReader::Entry& e) {
    SaveReader::Type* type;
    int32_t id;
    bool hasId;
    if (!r.BeginNode(e, type, id, hasId)) return false;
    // The id is registered before the content is read, so a later reference to it is recognised as
    // known. If that fails, the node just begun is ended here, because the callers return at once
    // on false.
    if (hasId && !r.RegisterEmpty(id, false)) {
        r.EndNode();
        return false;
    }
    return true;
}

// A collection member met as an internal reference: the writer never shares
// collections, so there is nothing to take from it.
inline void CollectionReference(SaveReader& r, const SaveReader::Entry& e, const char* node) {
    int32_t id;
    if (!r.ReadI32(id)) return;
    // An unknown id means the stream is inconsistent and fails the whole read. A known id costs
    // only a warning, and reading goes on after the entry.
    if (!r.Find(id)) {
        r.Fail("a reference to an unknown object (" + std::to_string(id) + ")");
        return;
    }
    engine::Log::Warning("save: entry '{}' in {} refers to a shared collection; left null", r.NameOf(e), node);
}

// How every collection's read begins: a null entry makes the member null, a
// reference is skipped, another kind is skipped with a warning; true when the
// collection's node has started and its content follows.
template <class C>
bool OpenCollection(SaveReader& r, const SaveReader::Entry& e, C& v, const char* kind, const char* node) {
    // False covers entries that are fully dealt with as well as failures. The callers return in
    // both cases and must not call EndNode, as no node is open for them.
    if (IsNull(e.code)) {
        v.SetNull();
        return false;
    }
    if (IsInternalReference(e.code)) {
        CollectionReference(r, e, node);
        return false;
    }
    if (!IsNodeStart(e.code)) {
        r.SkipWrongKind(e, kind, node);
        return false;
    }
    return BeginCollection(r, e);
}
}  // namespace save_detail

// ---- records ----
template <class R>
struct SaveCodec<std::shared_ptr<R>> {
    // A record whose kTypeName is "Plane" would be stored as "Plane, airline".
    static std::string TypeName() { return std::string(R::kTypeName) + ", " + kSaveRecordModule; }

    // Runs Fields once on a throwaway object to learn the name, offset and functions of each
    // field, then keeps the result for all objects of R. This works only when Fields names members
    // that lie inside the object itself, because an offset to anything outside it would be
    // meaningless for the next object.
    static const SaveRecordLayout& Layout() {
        static const SaveRecordLayout layout = [] {
            SaveRecordLayout l;
            auto probe = std::make_unique<R>();
            Collector c{l, reinterpret_cast<const char*>(probe.get())};
            probe->Fields(c);
            return l;
        }();
        return layout;
    }

    static void Write(SaveWriter& w, const std::string* name, const std::shared_ptr<R>& v) {
        if (w.Failed()) return;
        if (!v) {
            w.PutEntry(SaveEntry::NamedNull, name);
            return;
        }
        int32_t id;
        // An object met before is not written again. If it was given id 7 the first time, its
        // second appearance is an internal reference entry followed by 7, and Read then makes both
        // members share one object.
        if (w.FindReference(v.get(), id)) {
            // An open object is one whose fields are still being written, so meeting it here means
            // a cycle. That fails the write; an object already closed may be shared freely.
            if (w.IsOpen(v.get())) {
                w.Fail(std::string("a ") + R::kTypeName + " refers back to itself");
                return;
            }
            w.PutEntry(SaveEntry::NamedInternalReference, name);
            w.PutI32(id);
            return;
        }
        if (!w.Enter()) return;
        w.PutEntry(SaveEntry::NamedStartOfReferenceNode, name);
        static const std::string typeName = TypeName();
        w.PutTypeEntry(SaveTag<R>(), typeName);
        // The id must be recorded and the object opened before its fields are written. Otherwise a
        // field that leads back to this object would not find it, and the recursion would not end.
        id = w.NextReferenceId();
        w.AddReference(v.get(), id);
        w.PutI32(id);
        w.Open(v.get());
        Layout().WriteFields(w, reinterpret_cast<const char*>(v.get()));
        // After a failure the node is left unfinished, as the output is no longer a whole graph.
        if (w.Failed()) return;
        w.Close(v.get());
        w.PutByte(SaveEntry::EndOfNode);
        w.Leave();
    }

    static void Read(SaveReader& r, const SaveReader::Entry& e, std::shared_ptr<R>& v, const char* node) {
        using namespace save_detail;
        if (IsNull(e.code)) {
            v.reset();
        } else if (IsInternalReference(e.code)) {
            int32_t id;
            // The cast checks nothing itself. The tag given to Resolve names the type expected
            // here, and the cast is right only for an object registered under that tag.
            if (r.ReadI32(id)) v = std::static_pointer_cast<R>(r.Resolve(id, SaveTag<R>(), node));
        } else if (IsNodeStart(e.code)) {
            ReadNode(r, e, v);
        } else {
            r.SkipWrongKind(e, R::kTypeName, node);
        }
    }

private:
    // Stands in as the archive that Fields is called with. Nothing is saved through it: each call
    // only adds one field to the layout, in the order in which Fields lists them.
    struct Collector {
        SaveRecordLayout& layout;
        const char* base;
        template <class T>
        void operator()(const char* name, T& field) {
            using Kind = SaveRecordLayout::Kind;
            // Plain numbers and booleans get a kind and the code of their named entry; texts,
            // records and collections stay Other with code 0. The codes must match those the
            // codecs write. int32_t and uint32_t share a kind, as they have the same width, and
            // differ only in the code.
            Kind kind = Kind::Other;
            uint8_t code = 0;
            if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, uint32_t>) {
                kind = Kind::Int32;
                code = std::is_same_v<T, int32_t> ? SaveEntry::NamedInt : SaveEntry::NamedUInt;
            } else if constexpr (std::is_same_v<T, uint16_t>) {
                kind = Kind::Int16;
                code = SaveEntry::NamedUShort;
            } else if constexpr (std::is_same_v<T, int64_t>) {
                kind = Kind::Int64;
                code = SaveEntry::NamedLong;
            } else if constexpr (std::is_same_v<T, float>) {
                kind = Kind::Float;
                code = SaveEntry::NamedFloat;
            } else if constexpr (std::is_same_v<T, bool>) {
                kind = Kind::Bool;
                code = SaveEntry::NamedBoolean;
            }
            // The offset is the distance from the start of the probe, so a field that begins 8
            // bytes into the record is stored as 8. The two function pointers keep the field's
            // type, which the layout itself does not know.
            layout.Add(name, reinterpret_cast<const char*>(&field) - base, &WriteField<T>, &ReadField<T>, kind, code);
        }
    };
    // Gives the untyped address its type back. This holds only while the pointer and the offset
    // come from the same Add call.
    template <class T>
    static void WriteField(SaveWriter& w, const std::string* name, const void* p) {
        SaveCodec<T>::Write(w, name, *static_cast<const T*>(p));
    }
    template <class T>
    static void ReadField(SaveReader& r, const SaveReader::Entry& e, void* p, const char* node) {
        SaveCodec<T>::Read(r, e, *static_cast<T*>(p), node);
    }

    // The first node of a type in the stream: whether its name is this record's.
    [[gnu::noinline]] static void Match(SaveReader::Type& type) {
        // The name as our writer stores it, or any other form of it.
        static const std::string stored = SaveText::EncodeWide(TypeName());
        // The stored bytes are compared first, and Names is asked only when they differ. A match
        // sets the tag, so later nodes of this type skip this function. An unknown type gets no
        // tag and comes here again, but the warned flag keeps it to one message.
        if (type.stored == stored || type.Names(R::kTypeName)) {
            type.matchedTag = SaveTag<R>();
        } else if (!type.warned) {
            type.warned = true;
            engine::Log::Warning("save: type '{}' is unknown here; read as {}", type.Name(), R::kTypeName);
        }
    }

    static void ReadNode(SaveReader& r, const SaveReader::Entry& e, std::shared_ptr<R>& v) {
        SaveReader::Type* type;
        int32_t id;
        bool hasId;
        // On false, v keeps its old value. The type may be null after a true result, which is why
        // it is tested before its tag is read.
        if (!r.BeginNode(e, type, id, hasId)) return;
        if (type && type->matchedTag != SaveTag<R>()) Match(*type);
        // Created as a file record is: zero members, no constructor defaults.
        auto obj = std::allocate_shared<R>(r.RecordAllocator());
        // Registered before its fields are read, so that the id is already known while nested
        // entries are being read.
        if (hasId && !r.Register(id, obj, SaveTag<R>())) {
            r.EndNode();
            return;
        }
        Layout().ReadFields(r, reinterpret_cast<char*>(obj.get()), R::kTypeName);
        // The fields are complete now, so the object is no longer open. The entry is looked up
        // again by id because reading the fields can register further objects.
        if (hasId)
            if (auto* ref = r.Find(id)) ref->open = false;
        r.EndNode();
        // Reached only when the node was begun and registered; the early returns above leave the
        // member untouched.
        v = std::move(obj);
    }
};

// ---- lists: a node holding an array ----
template <class T>
struct SaveCodec<engine::List<T>> {
    // For int32_t elements this gives "List`1[[int32, core]], core".
    static std::string TypeName() { return "List`1[[" + SaveCodec<T>::TypeName() + "]], " + kSaveCoreModule; }

    static void Write(SaveWriter& w, const std::string* name, const engine::List<T>& v) {
        if (w.Failed()) return;
        if (v.IsNull()) {
            w.PutEntry(SaveEntry::NamedNull, name);
            return;
        }
        if (!save_detail::BeginCollection<engine::List<T>>(w, name)) return;
        w.PutByte(SaveEntry::StartOfArray);
        // The count goes ahead of the elements, and Read uses it to decide how many to take.
        w.PutI64(static_cast<int64_t>(v.size()));
        for (const auto& el : v) {
            // Elements carry no name, hence the null pointer. Read looks for the unnamed entry
            // codes in turn.
            SaveCodec<T>::Write(w, nullptr, el);
            if (w.Failed()) return;
        }
        w.PutByte(SaveEntry::EndOfArray);
        save_detail::EndCollection(w);
    }

    static void Read(SaveReader& r, const SaveReader::Entry& e, engine::List<T>& v, const char* node) {
        using namespace save_detail;
        if (!OpenCollection(r, e, v, "list", node)) return;
        static const std::string self = TypeName();
        // From here the list is empty and not null, so a node without an array is told apart from
        // a null entry.
        v = engine::List<T>::Empty();
        bool gotArray = false;
        SaveReader::Entry c;
        for (;;) {
            // The array comes first, as the writer puts it.
            if (!gotArray && r.TakeCode(SaveEntry::StartOfArray)) c = SaveReader::Entry{SaveEntry::StartOfArray, {}};
            else if (r.TakeCode(SaveEntry::EndOfNode) || !r.NextInNode(c)) break;
            // Only the first array is taken. Other entries, and a second array, are skipped with
            // the loop going on to the end of the node.
            if (c.code != SaveEntry::StartOfArray || gotArray) {
                r.SkipUnexpected(c, self.c_str());
                continue;
            }
            gotArray = true;
            int64_t count;
            // The count is read and accepted before memory is reserved for it; a refused count
            // ends the loop with the list still empty.
            if (!r.ReadArrayCount(count)) break;
            v.vec().reserve(static_cast<std::size_t>(count));
            for (int64_t i = 0; i < count; ++i) {
                if constexpr (std::is_same_v<T, int32_t>) {
                    // Whole int elements, as the writer puts them.
                    if (r.TakeUnnamed(SaveEntry::UnnamedInt, 4)) {
                        v.vec().push_back(r.TakeFixed<int32_t>());
                        continue;
                    }
                }
                SaveReader::Entry el;
                if (!r.ReadElement(el)) break;
                // An element of the wrong kind is skipped, but its default value is still added,
                // which keeps later elements at their index: 1, a text, 3 becomes 1, 0, 3.
                T item{};
                SaveCodec<T>::Read(r, el, item, self.c_str());
                if (r.Failed()) break;
                v.vec().push_back(std::move(item));
            }
            // A failed stream has no sensible position left, so the end of the array is looked for
            // only while the reader is still good.
            if (!r.Failed()) r.ExpectEndOfArray(self.c_str());
        }
        r.EndNode();
    }
};

// ---- fixed int arrays: a node holding one primitive array ----
template <>
struct SaveCodec<engine::IntArray> {
    static std::string TypeName() { return std::string("int32[], ") + kSaveCoreModule; }

    static void Write(SaveWriter& w, const std::string* name, const engine::IntArray& v) {
        if (w.Failed()) return;
        if (v.IsNull()) {
            w.PutEntry(SaveEntry::NamedNull, name);
            return;
        }
        if (!save_detail::BeginCollection<engine::IntArray>(w, name)) return;
        w.PutByte(SaveEntry::PrimitiveArray);
        // The node holds the count, the element size and then the bare values with no entry code
        // between them. Three values give 3, 4 and 12 bytes of data.
        w.PutI32(static_cast<int32_t>(v.size()));
        w.PutI32(4);
        for (int32_t x : v) w.PutI32(x);
        save_detail::EndCollection(w);
    }

    static void Read(SaveReader& r, const SaveReader::Entry& e, engine::IntArray& v, const char* node) {
        using namespace save_detail;
        if (!OpenCollection(r, e, v, "int array", node)) return;
        // Old elements go before anything is read, so an array that is skipped or refused below
        // leaves none behind.
        v.Resize(0);
        bool got = false;
        SaveReader::Entry c;
        for (;;) {
            // The primitive array comes first, as the writer puts it.
            if (!got && r.TakeCode(SaveEntry::PrimitiveArray)) c = SaveReader::Entry{SaveEntry::PrimitiveArray, {}};
            else if (r.TakeCode(SaveEntry::EndOfNode) || !r.NextInNode(c)) break;
            if (c.code != SaveEntry::PrimitiveArray || got) {
                r.SkipUnexpected(c, "int32[]");
                continue;
            }
            got = true;
            int32_t count, size;
            if (!r.ReadI32(count) || !r.ReadI32(size)) break;
            if (count < 0 || size < 0) {
                r.Fail("a primitive array with a negative count");
                break;
            }
            // Multiplied in 64 bits, where two non-negative 32-bit values cannot overflow. In 32
            // bits a count of 1073741824 with size 4 would wrap to 0 and pass the test below.
            const uint64_t bytes = static_cast<uint64_t>(count) * static_cast<uint64_t>(size);
            // Must come before Resize, so that a damaged count cannot ask for more memory than the
            // remaining data could fill.
            if (bytes > r.Remaining()) {
                r.Fail("a primitive array larger than the data");
                break;
            }
            // Elements of another width are not converted. Their bytes are passed over exactly, so
            // the rest of the node can still be read.
            if (size != 4) {
                engine::Log::Warning("save: an int array in {} has {}-byte elements; skipped", node, size);
                r.SkipBytes(bytes);
                continue;
            }
            v.Resize(static_cast<std::size_t>(count));
            r.ReadI32s(v.vec().data(), static_cast<std::size_t>(count));
        }
        r.EndNode();
    }
};

// ---- dictionaries: comparer, then an array of key-value pair nodes ----
template <class K, class V>
struct SaveCodec<engine::Dict<K, V>> {
    // With int32_t keys and float values this gives "Dict`2[[int32, core],[float32, core]], core".
    static std::string TypeName() {
        return "Dict`2[[" + SaveCodec<K>::TypeName() + "],[" + SaveCodec<V>::TypeName() + "]], " + kSaveCoreModule;
    }
    static std::string ComparerTypeName() {
        return "EqualityComparer`1[[" + SaveCodec<K>::TypeName() + "]], " + kSaveCoreModule;
    }

    static void Write(SaveWriter& w, const std::string* name, const engine::Dict<K, V>& v) {
        if (w.Failed()) return;
        if (v.IsNull()) {
            w.PutEntry(SaveEntry::NamedNull, name);
            return;
        }
        if (!save_detail::BeginCollection<engine::Dict<K, V>>(w, name)) return;
        // One comparer object per key type, as the dictionaries share it.
        int32_t cid;
        // The first dictionary with keys of K writes the comparer as a node with its own id; later
        // ones with the same key type refer to that id, whatever their value type is.
        if (w.FindComparer(SaveTag<K>(), cid)) {
            w.PutEntry(SaveEntry::NamedInternalReference, &SaveRecordLayout::ComparerName());
            w.PutI32(cid);
        } else {
            if (!w.Enter()) return;
            w.PutEntry(SaveEntry::NamedStartOfReferenceNode, &SaveRecordLayout::ComparerName());
            static const std::string comparerType = ComparerTypeName();
            // The tag of SaveComparer<K> keeps the comparer's type entry apart from that of K
            // itself.
            w.PutTypeEntry(SaveTag<SaveComparer<K>>(), comparerType);
            cid = w.NextReferenceId();
            // FindComparer finds this id for the next dictionary, so it must be the same number
            // that is written below.
            w.AddComparer(SaveTag<K>(), cid);
            w.PutI32(cid);
            w.PutByte(SaveEntry::EndOfNode);
            w.Leave();
        }
        w.PutByte(SaveEntry::StartOfArray);
        w.PutI64(static_cast<int64_t>(v.size()));
        for (const auto& [key, value] : v) {
            if (!w.Enter()) return;
            // A pair is a struct node. The null entry stands in the place of a type name, and no
            // reference id is written, as a pair is never shared.
            w.PutByte(SaveEntry::UnnamedStartOfStructNode);
            w.PutByte(SaveEntry::UnnamedNull);
            SaveCodec<K>::Write(w, &SaveRecordLayout::KeyName(), key);
            SaveCodec<V>::Write(w, &SaveRecordLayout::ValueName(), value);
            if (w.Failed()) return;
            w.PutByte(SaveEntry::EndOfNode);
            w.Leave();
        }
        w.PutByte(SaveEntry::EndOfArray);
        save_detail::EndCollection(w);
    }

    static void Read(SaveReader& r, const SaveReader::Entry& e, engine::Dict<K, V>& v, const char* node) {
        using namespace save_detail;
        if (!OpenCollection(r, e, v, "dictionary", node)) return;
        static const std::string self = TypeName();
        v = engine::Dict<K, V>::Empty();
        bool gotArray = false, gotComparer = false;
        SaveReader::Entry c;
        while (!r.TakeCode(SaveEntry::EndOfNode) && r.NextInNode(c)) {
            // The comparer is recognised by name and only ahead of the array. A second one, or one
            // after the array, is handled as an unexpected entry.
            if (!gotComparer && !gotArray && c.rawName == SaveRecordLayout::ComparerName()) {
                // The standard comparer has nothing to read; its id stays known.
                gotComparer = true;
                if (IsNodeStart(c.code) || IsInternalReference(c.code)) r.Skip(c);
                else r.SkipWrongKind(c, "comparer", self.c_str());
                continue;
            }
            if (c.code != SaveEntry::StartOfArray || gotArray) {
                r.SkipUnexpected(c, self.c_str());
                continue;
            }
            gotArray = true;
            int64_t count;
            if (!r.ReadArrayCount(count)) break;
            // ReadPair returns nothing, so the loop learns of a failure from the reader's flag.
            for (int64_t i = 0; i < count && !r.Failed(); ++i) ReadPair(r, v);
            if (!r.Failed()) r.ExpectEndOfArray(self.c_str());
        }
        r.EndNode();
    }

private:
    static void ReadPair(SaveReader& r, engine::Dict<K, V>& v) {
        static const std::string self = TypeName();
        SaveReader::Entry p;
        if (!r.ReadElement(p)) return;
        if (!save_detail::IsNodeStart(p.code)) {
            // Fails the whole read, where an unexpected entry inside a node is merely skipped.
            r.Fail("a dictionary element that is not a key-value node");
            return;
        }
        SaveReader::Type* type;
        int32_t id;
        bool hasId;
        if (!r.BeginNode(p, type, id, hasId)) return;
        // Our writer gives pairs no id, but a node that has one still gets it registered, so that
        // ids in the stream stay known.
        if (hasId && !r.RegisterEmpty(id, false)) {
            r.EndNode();
            return;
        }
        K key{};
        V value{};
        bool gotKey = false;
        SaveReader::Entry c;
        while (!r.TakeCode(SaveEntry::EndOfNode) && r.NextInNode(c)) {
            // Key and value are found by name, so their order does not matter. A pair without a
            // value is still added, with the default value; one without a key is dropped below.
            if (c.rawName == SaveRecordLayout::KeyName()) {
                SaveCodec<K>::Read(r, c, key, self.c_str());
                gotKey = true;
            } else if (c.rawName == SaveRecordLayout::ValueName()) {
                SaveCodec<V>::Read(r, c, value, self.c_str());
            } else {
                r.SkipUnexpected(c, self.c_str());
            }
        }
        r.EndNode();
        // EndNode has already run at this point, and a pair from a failed stream is not added.
        if (r.Failed()) return;
        if (!gotKey) {
            engine::Log::Warning("save: a pair without a key in {}; dropped", self);
            return;
        }
        if (!v.Add(key, std::move(value)))
            engine::Log::Warning("save: a key stands twice in {}; the first is kept", self);
    }
};
