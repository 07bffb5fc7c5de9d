#pragma once

// The source tree's content and fixture folders. They are compiled into one object only
// (SourcePaths.cpp), so every other test object is the same wherever the tree is checked out.
#include <filesystem>
#include <string>

namespace testpaths {
// The checkout itself, for the cases that read the product's own sources.
const char* SourceDir();
const char* ContentDir();
const char* FixturesDir();
const char* Level4DataDir();
// A file of the checkout read whole; empty when it cannot be read.
std::string ReadText(const std::filesystem::path& path);
}  // namespace testpaths

#define AIRLINE_SOURCE_TREE (::testpaths::SourceDir())
#define AIRLINE_CONTENT_DIR (::testpaths::ContentDir())
#define AIRLINE_FIXTURES_DIR (::testpaths::FixturesDir())
#define AIRLINE_LEVEL4_DIR (::testpaths::Level4DataDir())
