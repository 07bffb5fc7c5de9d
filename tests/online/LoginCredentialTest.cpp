#include "engine/core/DataFolder.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/fs/FileSystem.h"
#include "online/HttpSender.h"
#include "online/LoginCredential.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

// The credential is made once per data folder from the system's source, kept beside
// the device id, and read back on every later start; a damaged file is set aside.
TEST(LoginCredential, MadeOnceFromTheSystemsSourceAndKeptBesideTheDeviceId) {
    engine::MemoryFileSystem fs;
    const engine::DataFolder a("/a"), b("/b");
    engine::Log::SetEcho(false);
    // The same seed makes the same device id in both folders, but never the same credential.
    engine::Random one(7), two(7);
    EXPECT_EQ(engine::Device::LoadOrCreateDeviceId(fs, a, one), engine::Device::LoadOrCreateDeviceId(fs, b, two));
    const std::string first = LoginCredential::LoadOrCreate(fs, a);
    EXPECT_TRUE(LoginCredential::IsValid(first)) << first;
    EXPECT_NE(LoginCredential::LoadOrCreate(fs, b), first);
    EXPECT_EQ(LoginCredential::Path(a), "/a/credential");
    std::string kept;
    ASSERT_TRUE(fs.ReadAll("/a/credential", kept));
    EXPECT_EQ(kept, first + "\n");
    EXPECT_EQ(LoginCredential::LoadOrCreate(fs, a), first) << "read back, not made again";

    fs.WriteAll("/a/credential", "not a credential");
    engine::LogCapture log;
    const std::string again = LoginCredential::LoadOrCreate(fs, a);
    EXPECT_TRUE(LoginCredential::IsValid(again));
    EXPECT_NE(again, first);
    EXPECT_TRUE(fs.Exists("/a/credential.damaged"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "damaged"));
    for (const auto& l : log.Lines()) EXPECT_EQ(l.text.find(again), std::string::npos) << "never logged";
    engine::Log::SetEcho(true);
}

namespace {
// Notes the mode of every file at the moment bytes are written into it.
class ModeWatchingFs : public engine::DiskFileSystem {
public:
    bool WriteAll(const std::string& path, const std::string& data) override {
        struct stat st {};
        modes.push_back(::stat(path.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0);
        return engine::DiskFileSystem::WriteAll(path, data);
    }
    std::vector<unsigned> modes;
};
}  // namespace

// On the disk the secret is never in a file others may read, not even for the
// moment between writing it and renaming it into place.
TEST(LoginCredential, NeverReadableByOthersOnTheDisk) {
    char tmpl[] = "/tmp/airline-credential-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    const std::string root = tmpl;
    const engine::DataFolder folder(root);
    {  // a stale temporary file from an interrupted run, open to everyone
        ModeWatchingFs stale;
        ASSERT_TRUE(stale.WriteAll(root + "/credential.tmp", "old"));
        std::filesystem::permissions(root + "/credential.tmp", std::filesystem::perms::all);
    }
    ModeWatchingFs fs;
    const std::string made = LoginCredential::LoadOrCreate(fs, folder);
    ASSERT_TRUE(LoginCredential::IsValid(made));
    ASSERT_EQ(fs.modes.size(), 1u);
    EXPECT_EQ(fs.modes[0], 0600u) << "the temporary file already owner-only when the secret goes in";
    struct stat st {};
    ASSERT_EQ(::stat((root + "/credential").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_FALSE(std::filesystem::exists(root + "/credential.tmp"));
    std::filesystem::remove_all(root);
}

// A folder where the credential file should be is set aside like a damaged file, so the
// new credential is kept and read back on the next start instead of made anew each time.
TEST(LoginCredential, AFolderInItsPlaceIsSetAsideAndTheNewOneKept) {
    char tmpl[] = "/tmp/airline-credential-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    const std::string root = tmpl;
    const engine::DataFolder folder(root);
    std::filesystem::create_directories(root + "/credential/inside");
    engine::DiskFileSystem fs;
    engine::LogCapture log;
    const std::string made = LoginCredential::LoadOrCreate(fs, folder);
    ASSERT_TRUE(LoginCredential::IsValid(made));
    EXPECT_TRUE(std::filesystem::is_directory(root + "/credential.damaged/inside"));
    EXPECT_TRUE(std::filesystem::is_regular_file(root + "/credential"));
    EXPECT_EQ(LoginCredential::LoadOrCreate(fs, folder), made) << "kept, so the next start reads it back";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "damaged"));
    std::filesystem::remove_all(root);
}
