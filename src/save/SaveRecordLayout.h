#pragma once
// The saved fields of one record type, taken once from its Fields() list:
// name, encoded name, offset and the functions that write and read the field.
// Writing and reading walk this table, so they follow the declaration order.
#include "save/SaveReader.h"
#include "save/SaveWriter.h"

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class SaveRecordLayout {
public:
    using WriteFn = void (*)(SaveWriter&, const std::string* name, const void* field);
    using ReadFn = void (*)(SaveReader&, const SaveReader::Entry&, void* field, const char* node);
    struct Field {
        std::string name;
        std::string encoded;  // the name as the writer stores it
        std::ptrdiff_t offset;
        WriteFn write;
        ReadFn read;
    };

    void Add(const char* name, std::ptrdiff_t offset, WriteFn w, ReadFn r);
    const std::vector<Field>& Fields() const { return fields_; }
    // The field an entry names; `cursor` is where the next field in declaration
    // order is looked for first. -1 when no field has that name.
    int Find(const SaveReader& r, const SaveReader::Entry& e, std::size_t cursor) const;

    // Names of the entries of dictionaries.
    static const std::string& ComparerName();
    static const std::string& KeyName();
    static const std::string& ValueName();

private:
    std::vector<Field> fields_;
    std::unordered_map<std::string, int> byName_;
};
