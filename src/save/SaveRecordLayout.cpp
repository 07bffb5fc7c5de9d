#include "save/SaveRecordLayout.h"

#include "engine/core/Log.h"
#include "save/SaveText.h"

void SaveRecordLayout::Add(const char* name, std::ptrdiff_t offset, WriteFn w, ReadFn r) {
    if (!byName_.emplace(name, static_cast<int>(fields_.size())).second)
        engine::Log::Error("save: field '{}' is listed twice", name);
    fields_.push_back(Field{name, SaveText::EncodeWide(name), offset, w, r});
}

int SaveRecordLayout::FindByName(const SaveReader& r, const SaveReader::Entry& e) const {
    auto it = byName_.find(r.NameOf(e));
    return it == byName_.end() ? -1 : it->second;
}

const std::string& SaveRecordLayout::ComparerName() {
    static const std::string s = SaveText::EncodeWide("comparer");
    return s;
}
const std::string& SaveRecordLayout::KeyName() {
    static const std::string s = SaveText::EncodeWide("$k");
    return s;
}
const std::string& SaveRecordLayout::ValueName() {
    static const std::string s = SaveText::EncodeWide("$v");
    return s;
}
