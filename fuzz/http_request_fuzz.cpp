// Arbitrary bytes as what a client sends the game server, fed in pieces whose
// size the first byte picks. Beyond not crashing, the reader must reach the
// same verdict, path and body however the bytes are split.
#include "server/HttpRequestReader.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {
[[noreturn]] void Broken(const char* what) {
    std::fprintf(stderr, "http request: %s\n", what);
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const size_t piece = 1 + data[0] % 16;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    HttpRequestReader whole(256, 512);
    whole.Feed(bytes);
    HttpRequestReader split(256, 512);
    for (size_t at = 0; at < bytes.size(); at += piece) split.Feed(bytes.substr(at, piece));
    if (whole.State() != split.State()) Broken("the verdict depends on the split");
    if (whole.RefusedStatus() != split.RefusedStatus()) Broken("the refusal depends on the split");
    if (whole.State() == HttpRequestReader::Status::Ready) {
        if (whole.Path() != split.Path() || whole.Body() != split.Body()) Broken("the request depends on the split");
        if (whole.Body().size() > 256) Broken("a body over the limit was accepted");
    }
    return 0;
}
