#pragma once
// A fresh, empty temporary folder for one test. The name carries the process
// id, so test runs of several checkouts at the same time never share folders.
#include <filesystem>
#include <string>
#include <unistd.h>

// Where the folder `name` of this test process lies (left as it is).
inline std::string test_folder_path(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("deckwood_" + std::to_string(::getpid()) + "_" + name))
        .string();
}

// The folder `name` of this test process, emptied.
inline std::string test_folder(const std::string& name) {
    std::string dir = test_folder_path(name);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir, ec);
    return dir;
}
