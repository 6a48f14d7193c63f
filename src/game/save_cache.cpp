#include "game/save_cache.h"

#include <sys/stat.h>

CachedSaveFile::Stamp CachedSaveFile::stamp_of(const std::string& path) {
    Stamp s;
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return s;
    s.exists = true;
    s.inode = std::uint64_t(st.st_ino);
    s.size = std::uint64_t(st.st_size);
    s.mtime_ns = std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.ctime_ns = std::int64_t(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return s;
}

eng::IniFile& CachedSaveFile::ini() {
    Stamp now = stamp_of(path_);
    // Unsaved changes are never thrown away by a look; otherwise a file that
    // changed on disk is read again.
    if (!loaded_ || (!ini_.dirty() && !(now == stamp_))) {
        ini_ = eng::IniFile(path_);
        stamp_ = now;
        loaded_ = true;
    }
    return ini_;
}

bool CachedSaveFile::save() {
    if (!loaded_) return true;
    bool ok = ini_.save();
    // Saved: what is in memory is the file now. A failed save stays unsaved in
    // memory and is tried again by the next save.
    if (ok) stamp_ = stamp_of(path_);
    return ok;
}
