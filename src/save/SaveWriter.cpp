#include "save/SaveWriter.h"

#include "engine/core/Log.h"
#include "save/SaveEntry.h"
#include "save/SaveText.h"

#include <cstring>

SaveWriter::SaveWriter(std::size_t reserve) {
    // Small by default: the time file, asked for every half second of play, is a
    // hundred bytes of one record, and a large reservation made and freed that
    // often costs more than its writing.
    out_.reserve(reserve);
    refs_.Reserve(reserve / 128);  // a record takes a hundred bytes or more
    open_.reserve(32);
}

void SaveWriter::Fail(std::string message) {
    if (failed_) return;
    failed_ = true;
    error_ = std::move(message);
}

void SaveWriter::PutF32(float f) {
    uint32_t v;
    std::memcpy(&v, &f, 4);
    PutU32(v);
}

void SaveWriter::PutText(std::string_view utf8) {
    bool replaced = false;
    if (!SaveText::AppendWide(out_, utf8, &replaced)) {
        Fail("a text is too long to be saved");
        return;
    }
    if (replaced) engine::Log::Warning("save: a text that is not UTF-8 was written with replacement characters");
}

void SaveWriter::PutTypeEntry(const void* typeTag, const std::string& typeName) {
    int32_t id;
    if (types_.Find(typeTag, id)) {
        PutByte(SaveEntry::TypeID);
        PutI32(id);
        return;
    }
    id = nextType_++;
    types_.Add(typeTag, id);
    PutByte(SaveEntry::TypeName);
    PutI32(id);
    PutText(typeName);
}

bool SaveWriter::Enter() {
    if (++depth_ > kMaxDepth) {
        Fail("the record graph is nested too deeply to be saved");
        return false;
    }
    return true;
}
