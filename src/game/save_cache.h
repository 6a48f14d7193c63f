#pragma once
// A file of the save area kept parsed in memory and read again only when the
// file on disk has changed (another part of the game saved or deleted it, a
// data erase). Files the game consults often, such as the collection's record
// of kinds seen, are read through it instead of being parsed at every look.
#include <cstdint>
#include <string>

#include "engine/ini.h"

class CachedSaveFile {
  public:
    explicit CachedSaveFile(std::string path) : path_(std::move(path)) {}

    // The file as it stands on disk now (parsed again only when it changed).
    eng::IniFile& ini();
    // Writes the changes made through ini() at once (atomically) and
    // remembers the new file, so the next look costs only a check.
    bool save();

  private:
    struct Stamp {
        bool exists = false;
        std::uint64_t inode = 0, size = 0;
        std::int64_t mtime_ns = 0, ctime_ns = 0;
        bool operator==(const Stamp&) const = default;
    };
    static Stamp stamp_of(const std::string& path);

    std::string path_;
    eng::IniFile ini_;
    Stamp stamp_;
    bool loaded_ = false;
};
