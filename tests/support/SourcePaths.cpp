/*
 * Appends each folder to the AIRLINE_SOURCE_DIR literal at compile time, so the returned pointers
 * stay valid for the whole run.
 */
#include "support/SourcePaths.h"

#include <fstream>
#include <sstream>

namespace testpaths {
const char* SourceDir() { return AIRLINE_SOURCE_DIR; }
const char* ContentDir() { return AIRLINE_SOURCE_DIR "/content"; }
const char* FixturesDir() { return AIRLINE_SOURCE_DIR "/tests/fixtures"; }
const char* Level4DataDir() { return AIRLINE_SOURCE_DIR "/tests/fixtures/level4/data"; }
std::string ReadText(const std::filesystem::path& path) {
    // Binary mode keeps line endings as stored.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
}  // namespace testpaths
