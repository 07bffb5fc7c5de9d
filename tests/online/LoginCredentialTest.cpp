#include "engine/core/DataFolder.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/fs/FileSystem.h"
#include "online/HttpSender.h"
#include "online/LoginCredential.h"

#include <gtest/gtest.h>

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
