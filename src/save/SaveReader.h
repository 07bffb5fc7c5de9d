#pragma once
// The state of reading one stream: position, type table, reference table and
// the first error. Reading stops at the first error; SaveCodec decides what
// each entry means for the value that holds it.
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
    // A type met in the stream, and the record type it was matched with.
    struct Type {
        std::string name;
        const void* matchedTag = nullptr;
        bool warned = false;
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
    bool ReadEntry(Entry& e);
    // The next entry of a node's content: false at its end of node, or on failure
    // (the end of the data inside a node is a failure).
    bool NextInNode(Entry& e);
    // The next element of an array read by its count; its end comes too early is a failure.
    bool ReadElement(Entry& e);
    std::string NameOf(const Entry& e) const;
    bool SkipBytes(uint64_t n);

    bool ReadU8(uint8_t& v);
    bool ReadU16(uint16_t& v);
    bool ReadI32(int32_t& v);
    bool ReadI64(int64_t& v);
    bool ReadU64(uint64_t& v);
    bool ReadF32(float& v);
    bool ReadText(std::string& out);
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
    Reference* Find(int32_t id);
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

    // Whether a type name (as stored) names the record class `typeName`.
    static bool MatchesRecord(const std::string& stored, const char* typeName);

private:
    bool Need(std::size_t n);
    bool EnterNode();
    void SkipNodeContent(bool array);

    const uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
    std::unordered_map<int32_t, Type> types_;
    std::unordered_map<int32_t, Reference> refs_;
    int depth_ = 0;
    bool failed_ = false;
    std::string error_;
};
