/*
 * Finds the content folder beside the executable and turns resource paths into file reads.
 * Installed runs Locate over the Candidates once, and the root starts as a copy of its result. The
 * search looks at the disk itself, while LoadText reads through the current file system.
 */
#include "design/ResourcesFolder.h"

#include "engine/fs/FileSystem.h"

#include <filesystem>
#include <system_error>

namespace {
std::string ExecutableDir() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // When the link can't be read the result is empty, Candidates then gives no folders, and
    // Installed falls back to "content".
    return ec ? std::string() : exe.parent_path().string();
}

// The process's root (see the header): the installation's, unless set.
std::string& RootRef() {
    // This is a copy made on first use, so SetRoot changes the root and leaves Installed as it was
    // found.
    static std::string root = ResourcesFolder::Installed();
    return root;
}
}  // namespace

const std::string& ResourcesFolder::Installed() {
    static const std::string installed = [] {
        std::string found = Locate(ExecutableDir());
        return found.empty() ? std::string("content") : found;
    }();
    return installed;
}

void ResourcesFolder::SetRoot(const std::string& root) { RootRef() = root; }
const std::string& ResourcesFolder::Root() { return RootRef(); }

std::vector<std::string> ResourcesFolder::Candidates(const std::string& exeDir) {
    if (exeDir.empty()) return {};
    return {engine::PathJoin(exeDir, "content"), engine::PathJoin(exeDir, "../share/airline/content")};
}

bool ResourcesFolder::HoldsContent(const std::string& dir) {
    // The installation, not the player's data: the disk itself, whatever the current file system is.
    std::error_code ec;
    return std::filesystem::is_directory(std::filesystem::path(dir) / "Json", ec);
}

std::string ResourcesFolder::Locate(const std::string& exeDir) {
    for (const auto& dir : Candidates(exeDir)) {
        if (!HoldsContent(dir)) continue;
        std::error_code ec;
        // Resolves the ".." of the second candidate: "/opt/g/bin/../share/airline/content" becomes
        // "/opt/g/share/airline/content" when no links are involved. If that fails, the joined
        // path is returned as it is.
        const auto canonical = std::filesystem::weakly_canonical(dir, ec);
        return ec ? dir : canonical.string();
    }
    return {};
}

std::string ResourcesFolder::FilePath(const std::string& resourcePath) {
    return engine::PathJoin(RootRef(), resourcePath + ".json");
}

bool ResourcesFolder::LoadText(const std::string& resourcePath, std::string& out) {
    // Cleared before the read, so text from an earlier call can't be taken for this resource's.
    out.clear();
    return engine::FileSystem::Current().ReadAll(FilePath(resourcePath), out);
}
