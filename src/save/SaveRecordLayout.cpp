/*
 * Writes and reads one record's fields from a table that Add fills in declaration order. Add also
 * prepares the bytes that are the same for every record, so WriteFields copies whole runs of
 * fixed-width fields and then puts in the values. ReadFields expects the same order: it tries a
 * run first, then the next field's codec, then a lookup by name. Entries in the writer's order
 * take the short path, while reordered, missing or unknown ones are handled one at a time.
 */
#include "save/SaveRecordLayout.h"

#include "engine/core/Log.h"
#include "save/SaveText.h"

#include <bit>
#include <cstring>

void SaveRecordLayout::Add(const char* name, std::ptrdiff_t offset, WriteFn w, ReadFn r, Kind kind, uint8_t code) {
    if (!byName_.emplace(name, static_cast<int>(fields_.size())).second)
        engine::Log::Error("save: field '{}' is listed twice", name);
    uint8_t payload = 0;
    switch (kind) {
        case Kind::Int16: payload = 2; break;
        case Kind::Int32:
        case Kind::Float: payload = 4; break;
        case Kind::Int64: payload = 8; break;
        case Kind::Bool: payload = 1; break;
        case Kind::Other: break;
    }
    std::string encoded = SaveText::EncodeWide(name);
    std::string entry = kind == Kind::Other ? std::string() : static_cast<char>(code) + encoded;
    const auto index = static_cast<uint32_t>(fields_.size());
    uint32_t valueAt = 0;
    if constexpr (std::endian::native == std::endian::little) {
        // Values are copied as they lie in memory, which is the format's byte
        // order on a little-endian machine only; elsewhere each field's codec writes it.
        if (kind != Kind::Other) {
            // A codec step has empty bytes, so a fixed-width field that follows one starts a new
            // run.
            if (steps_.empty() || steps_.back().bytes.empty()) steps_.push_back(WriteStep{{}, index, index});
            WriteStep& run = steps_.back();
            run.bytes += entry;
            // With `hp` as an Int32 first in a run, the code takes 1 byte and the encoded name 9
            // (marker, 4-byte count, 4 bytes of text), so valueAt is 10 and the run grows to 14. A
            // Bool `x` after it has an 8-byte entry and its value at 22.
            valueAt = static_cast<uint32_t>(run.bytes.size());
            run.bytes.append(payload, '\0');
            run.end = index + 1;
        }
    }
    // A fixed-width value comes after at least its code byte, so its place in a run is never 0.
    // Zero means the field is in no run and gets a step of its own for its codec.
    if (valueAt == 0) steps_.push_back(WriteStep{{}, index, index + 1});
    fields_.push_back(Field{name, std::move(encoded), offset, w, r, kind, code, payload, std::move(entry), valueAt});
}

void SaveRecordLayout::WriteFields(SaveWriter& w, const char* base) const {
    const Field* const fields = fields_.data();
    for (const WriteStep& step : steps_) {
        if (step.bytes.empty()) {
            const Field& f = fields[step.first];
            f.write(w, &f.encoded, base + f.offset);
            if (w.Failed()) return;
            continue;
        }
        // The run goes out with zeros where the values belong; the loop writes over them at each
        // field's valueAt.
        char* const out = w.PutBytes(step.bytes);
        for (uint32_t i = step.first; i < step.end; ++i) {
            const Field& f = fields[i];
            const char* v = base + f.offset;
            char* at = out + f.valueAt;
            switch (f.payload) {
                case 4: std::memcpy(at, v, 4); break;
                case 8: std::memcpy(at, v, 8); break;
                case 2: std::memcpy(at, v, 2); break;
                default: *at = *reinterpret_cast<const bool*>(v) ? 1 : 0; break;
            }
        }
    }
}

const SaveRecordLayout::Field* SaveRecordLayout::TakeFixedRun(SaveReader& r, const Field* next, const Field* end,
                                                              char* base) {
    // Nothing here can fail: each entry is compared whole, code and name, and
    // its value is known to be in the data before it is taken.
    const uint8_t* at = r.data_ + r.pos_;
    const uint8_t* const stop = r.data_ + r.size_;
    for (; next != end && next->kind != Kind::Other; ++next) {
        const std::size_t m = next->entry.size();
        if (static_cast<std::size_t>(stop - at) < m + next->payload ||
            !SaveReader::SameBytes(at, next->entry.data(), m))
            break;
        at += m;
        char* p = base + next->offset;
        switch (next->payload) {
            case 4: std::memcpy(p, at, 4); break;
            case 8: std::memcpy(p, at, 8); break;
            case 2: std::memcpy(p, at, 2); break;
            default: *reinterpret_cast<bool*>(p) = *at != 0; break;
        }
        at += next->payload;
    }
    // `at` moves past whole entries only, so after a mismatch the position is the start of the
    // entry that did not fit and ReadFields can read it another way.
    r.pos_ = static_cast<std::size_t>(at - r.data_);
    return next;
}

void SaveRecordLayout::ReadFields(SaveReader& r, char* base, const char* node) const {
    const Field* const first = fields_.data();
    const Field* const end = first + fields_.size();
    const Field* next = first;
    for (;;) {
        // The field that comes next in declaration order, as the writer puts it:
        // fixed-width values are taken in runs, anything else (or a value of
        // another code) is read by the field's codec.
        if (next != end) {
            if (next->kind != Kind::Other && !r.Failed()) {
                const Field* const taken = next;
                next = TakeFixedRun(r, next, end, base);
                // When no field was taken, another try would stop at the same entry, so control
                // falls through to the codec and then to the lookup by name.
                if (next != taken) continue;
            }
            const std::size_t n = next->encoded.size();
            if (const uint8_t code = r.TakeNamed(next->encoded.data(), n)) {
                next->read(r, r.Taken(code, n), base + next->offset, node);
                ++next;
                continue;
            }
        }
        SaveReader::Entry c;
        if (r.TakeCode(SaveEntry::EndOfNode) || !r.NextInNode(c)) return;
        if (!c.Named()) {
            r.SkipUnexpected(c, node);
            continue;
        }
        const int i = Find(r, c, static_cast<std::size_t>(next - first));
        if (i < 0) {
            r.SkipUnknown(c, node);
            continue;
        }
        const Field& f = first[i];
        f.read(r, c, base + f.offset, node);
        // The search goes on after the field just read, wherever that was. With fields a, b, c and
        // a stream of a, c, the cursor waits at b, c is found by name and the cursor moves to the
        // end; b keeps the value it had in the record.
        next = &f + 1;
    }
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
