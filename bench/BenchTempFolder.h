#pragma once
// A fresh folder under the system's temporary folder for what a benchmark
// writes, removed at the end.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

struct BenchTempFolder {
    std::string path;
    // Under the system's temporary folder, or under `base` (such as /dev/shm, for a folder in memory).
    explicit BenchTempFolder(const std::filesystem::path& base = std::filesystem::temp_directory_path()) {
        std::string pattern = (base / "airline-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        path = pattern;
    }
    ~BenchTempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    BenchTempFolder(const BenchTempFolder&) = delete;
    BenchTempFolder& operator=(const BenchTempFolder&) = delete;
};
