#pragma once
// The saved fields of one record type, taken once from its Fields() list:
// name, encoded name, offset and the functions that write and read the field.
// Writing and reading walk this table, so they follow the declaration order.
#include "save/SaveReader.h"
#include "save/SaveWriter.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class SaveRecordLayout {
public:
    using WriteFn = void (*)(SaveWriter&, const std::string* name, const void* field);
    using ReadFn = void (*)(SaveReader&, const SaveReader::Entry&, void* field, const char* node);
    // The fixed-width kinds a record's read stores itself, when the entry has
    // the code the writer gives them; every other kind goes through `read`.
    enum class Kind : uint8_t { Other, Int16, Int32, Int64, Float, Bool };
    struct Field {
        std::string name;
        std::string encoded;  // the name as the writer stores it
        std::ptrdiff_t offset;
        WriteFn write;
        ReadFn read;
        Kind kind;
        uint8_t code;  // the entry code of the kinds above, for the value that follows the name
        uint8_t payload;  // the bytes of that value
        std::string entry;  // for those kinds, the code and the name as the writer puts them
        uint32_t valueAt;  // for those kinds, where the value lies in its run's bytes
    };
    // What writing a record does, field after field: a run of fixed-width fields
    // is one copy of their codes and names (`bytes`) with the values put in
    // place; any other field [first] is written by its codec (`bytes` empty).
    struct WriteStep {
        std::string bytes;
        uint32_t first, end;
    };

    void Add(const char* name, std::ptrdiff_t offset, WriteFn w, ReadFn r, Kind kind = Kind::Other, uint8_t code = 0);
    const std::vector<Field>& Fields() const { return fields_; }
    const std::vector<WriteStep>& WriteSteps() const { return steps_; }
    // Writes the content of the record at `base` (without its node's start and end).
    void WriteFields(SaveWriter& w, const char* base) const;
    // Reads a record's content, up to and with its end of node, into the record at `base`.
    void ReadFields(SaveReader& r, char* base, const char* node) const;
    // The field an entry names; `cursor` is where the next field in declaration
    // order is looked for first. -1 when no field has that name.
    int Find(const SaveReader& r, const SaveReader::Entry& e, std::size_t cursor) const {
        // Our own files list the fields in declaration order: the next one is nearly always it.
        if (cursor < fields_.size() && SameBytes(fields_[cursor].encoded, e.rawName)) return static_cast<int>(cursor);
        return FindByName(r, e);
    }

    // Names of the entries of dictionaries.
    static const std::string& ComparerName();
    static const std::string& KeyName();
    static const std::string& ValueName();

private:
    int FindByName(const SaveReader& r, const SaveReader::Entry& e) const;
    // Takes the fixed-width fields from `next` on while the stream holds them
    // as the writer puts them; the first field not taken.
    static const Field* TakeFixedRun(SaveReader& r, const Field* next, const Field* end, char* base);
    // Names are a few dozen bytes: compared a word at a time, without a library call.
    static bool SameBytes(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        std::size_t i = 0;
        for (; i + 8 <= a.size(); i += 8) {
            uint64_t x, y;
            std::memcpy(&x, a.data() + i, 8);
            std::memcpy(&y, b.data() + i, 8);
            if (x != y) return false;
        }
        for (; i < a.size(); ++i)
            if (a[i] != b[i]) return false;
        return true;
    }

    std::vector<Field> fields_;
    std::vector<WriteStep> steps_;
    std::unordered_map<std::string, int> byName_;
};
