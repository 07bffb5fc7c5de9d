#include "support/SourcePaths.h"

namespace testpaths {
const char* SourceDir() { return AIRLINE_SOURCE_DIR; }
const char* ContentDir() { return AIRLINE_SOURCE_DIR "/content"; }
const char* FixturesDir() { return AIRLINE_SOURCE_DIR "/tests/fixtures"; }
const char* Level4DataDir() { return AIRLINE_SOURCE_DIR "/tests/fixtures/level4/data"; }
}  // namespace testpaths
