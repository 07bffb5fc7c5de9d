#pragma once
// Every test process gets a data folder of its own under the system's temporary
// folder, so no test reads or writes the player's real data folder and tests
// running in parallel never share files.
#include "engine/core/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

class IsolatedHome : public ::testing::Environment {
public:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "airline-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            std::fprintf(stderr, "cannot create a temporary data folder\n");
            std::abort();
        }
        dir_ = pattern;
        ::setenv("HOME", dir_.c_str(), 1);
        ::setenv("XDG_DATA_HOME", (dir_ + "/data").c_str(), 1);
        engine::DataFolder::SetCurrent(engine::DataFolder::DefaultRoot());
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

private:
    std::string dir_;
};
