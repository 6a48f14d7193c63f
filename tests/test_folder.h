#pragma once
// A fresh, empty temporary folder for one test. The name carries the process
// id, so test runs of several checkouts at the same time never share folders.
#include <filesystem>
#include <string>
#include <unistd.h>

inline std::string test_folder(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() /
               ("deckwood_" + std::to_string(::getpid()) + "_" + name);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir, ec);
    return dir.string();
}
