/*
 * Maps resource paths to JSON files below one process-wide root, which SetRoot can replace at run
 * time.
 */
#include "assets/ResourcesFolder.h"

#include "engine/fs/FileSystem.h"

#ifndef AIRLINE_CONTENT_DIR
#define AIRLINE_CONTENT_DIR "content"
#endif

namespace {
// A function-local static is built on first use, so the root is ready even for callers running
// during static initialization.
std::string& RootRef() {
    static std::string root = AIRLINE_CONTENT_DIR;
    return root;
}
}  // namespace

void ResourcesFolder::SetRoot(const std::string& root) { RootRef() = root; }
const std::string& ResourcesFolder::Root() { return RootRef(); }

std::string ResourcesFolder::FilePath(const std::string& resourcePath) {
    return engine::PathJoin(RootRef(), resourcePath + ".json");
}

bool ResourcesFolder::LoadText(const std::string& resourcePath, std::string& out) {
    out.clear();
    return engine::FileSystem::Current().ReadAll(FilePath(resourcePath), out);
}
