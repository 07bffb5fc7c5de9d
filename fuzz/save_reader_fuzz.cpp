// Arbitrary bytes to the reader of each root record of the save files. The
// first byte picks the record; the rest is the stream. Beyond not crashing, a
// graph the reader accepts must write, read back and write the same bytes
// again, as a load followed by two saves would.
#include "engine/core/Log.h"
#include "model/GameTime.h"
#include "model/PBPassengers.h"
#include "model/PBViewUser.h"
#include "save/SaveSerializer.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Broken(const char* record, const char* what, const std::string& detail) {
    std::fprintf(stderr, "%s: %s %s\n", record, what, detail.c_str());
    std::abort();
}

template <class R>
void Check(std::string_view bytes) {
    std::shared_ptr<R> read;
    if (!SaveSerializer::Deserialize(bytes, read) || !read) return;
    std::string once, error;
    // A read graph may still be too deep to write once its shared records move
    // to their first place in field order; refusing it is the writer's rule.
    if (!SaveSerializer::Serialize(read, once, &error)) return;
    std::shared_ptr<R> again;
    if (!SaveSerializer::Deserialize(once, again, &error) || !again)
        Broken(R::kTypeName, "writer output unreadable:", error);
    std::string twice;
    if (!SaveSerializer::Serialize(again, twice, &error)) Broken(R::kTypeName, "rewrite failed:", error);
    if (twice != once) Broken(R::kTypeName, "rewrite differs", "");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Warnings for every skipped entry would cost more than the reading.
    engine::Log::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
        case 0: Check<PBViewUser>(bytes); break;
        case 1: Check<GameTime>(bytes); break;
        default: Check<PBPassengers>(bytes); break;
    }
    return 0;
}
