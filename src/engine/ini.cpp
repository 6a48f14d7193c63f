#include "engine/ini.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {

namespace {

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
    return s;
}

// Reads a quoted token starting at s[0] == '"'. Returns the position after the
// closing quote, or npos when it is unterminated.
std::size_t unquote(std::string_view s, std::string& out) {
    out.clear();
    for (std::size_t i = 1; i < s.size(); ++i) {
        char c = s[i];
        if (c == '"') return i + 1;
        if (c == '\\' && i + 1 < s.size()) {
            char n = s[++i];
            out += n == 'n' ? '\n' : n == 'r' ? '\r' : n;
        } else {
            out += c;
        }
    }
    return std::string_view::npos;
}

std::string quote(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

bool key_needs_quotes(std::string_view k) {
    if (k.empty()) return true;
    if (is_space(k.front()) || is_space(k.back())) return true;
    char f = k.front();
    if (f == '#' || f == ';' || f == '[' || f == '"') return true;
    // Written first in a file, a key that starts like a byte-order mark
    // would lose those bytes when read back.
    if (k.starts_with("\xEF\xBB\xBF")) return true;
    for (char c : k)
        if (c == '=' || c == '\n' || c == '\r') return true;
    return false;
}

// ---- the name tables

constexpr std::size_t scanned = 8; // up to this many names, no table is kept

std::size_t name_hash(std::string_view s) {
    // FNV-1a: quick on the short names of these files.
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return std::size_t(h ^ (h >> 29));
}

// The position of `name` among `count` items whose names `name_of` gives.
template <class NameOf>
std::size_t slot_find(const std::vector<std::uint32_t>& slots, std::size_t count,
                      std::string_view name, NameOf name_of) {
    if (slots.empty()) {
        for (std::size_t i = 0; i < count; ++i)
            if (name_of(i) == name) return i;
        return std::size_t(-1);
    }
    const std::size_t mask = slots.size() - 1;
    for (std::size_t h = name_hash(name) & mask; slots[h] != 0; h = (h + 1) & mask)
        if (name_of(slots[h] - 1) == name) return slots[h] - 1;
    return std::size_t(-1);
}

void slot_place(std::vector<std::uint32_t>& slots, std::string_view name, std::size_t at) {
    const std::size_t mask = slots.size() - 1;
    std::size_t h = name_hash(name) & mask;
    while (slots[h] != 0) h = (h + 1) & mask;
    slots[h] = std::uint32_t(at + 1);
}

// Builds the table afresh for `count` items (or drops it for a few).
template <class NameOf>
void slot_rebuild(std::vector<std::uint32_t>& slots, std::size_t count, NameOf name_of) {
    slots.clear();
    if (count <= scanned) return;
    std::size_t size = 32;
    while (size < count * 2) size *= 2;
    slots.assign(size, 0);
    for (std::size_t i = 0; i < count; ++i) slot_place(slots, name_of(i), i);
}

// Records that item `at` (the last of `count`) is called `name`.
template <class NameOf>
void slot_add(std::vector<std::uint32_t>& slots, std::size_t count, std::string_view name,
              std::size_t at, NameOf name_of) {
    if (count <= scanned) return;
    if (slots.empty() || count * 2 > slots.size())
        slot_rebuild(slots, count, name_of); // at most half full
    else
        slot_place(slots, name, at);
}

std::string section_header(std::string_view name) {
    // Section names in this game are plain words; a name that could not be read
    // back is quoted like a key.
    bool plain = !name.empty() && name.find_first_of("[]\n\r\"") == std::string_view::npos &&
                 !is_space(name.front()) && !is_space(name.back());
    std::string out = "[";
    out += plain ? std::string(name) : quote(name);
    out += ']';
    return out;
}

} // namespace

bool parse_real(std::string_view text, double& out) {
    text = trim(text);
    if (text.empty()) return false;
    if (text.front() == '+') text.remove_prefix(1);
    double v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || p != text.data() + text.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

std::string format_real(double v) {
    if (!std::isfinite(v)) return "0";
    if (v == std::floor(v) && std::fabs(v) < 1e15) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%lld", (long long)v);
        return buf;
    }
    char buf[64];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, p) : "0";
}

IniFile::IniFile(std::string path) : path_(std::move(path)) {
    load_text(read_file(path_));
}

IniFile IniFile::parse(std::string_view text) {
    IniFile f;
    f.load_text(text.substr(0, max_file_bytes));
    return f;
}

void IniFile::load_text(std::string_view text) {
    // A byte-order mark that some editors put before UTF-8 text is no part of
    // the first line.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    // Keys before any section header belong to the unnamed section "".
    Section* cur = nullptr;
    std::string tmp;
    while (!text.empty()) {
        std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::string_view t = trim(line);
        if (t.empty() || t.front() == ';' || t.front() == '#') continue;
        if (t.front() == '[') {
            std::string name;
            std::string_view inner = t.substr(1);
            if (!inner.empty() && inner.front() == '"') {
                std::size_t end = unquote(inner, name);
                if (end == std::string_view::npos) continue;
            } else {
                std::size_t close = inner.find(']');
                if (close == std::string_view::npos) continue;
                name = std::string(trim(inner.substr(0, close)));
            }
            cur = &section_for_write(name);
            continue;
        }
        std::string key;
        std::string_view rest;
        std::string_view lead = line;
        while (!lead.empty() && is_space(lead.front())) lead.remove_prefix(1);
        if (!lead.empty() && lead.front() == '"') {
            std::size_t end = unquote(lead, key);
            if (end == std::string_view::npos) continue;
            rest = trim(lead.substr(end));
            if (rest.empty() || rest.front() != '=') continue;
            rest.remove_prefix(1);
        } else {
            std::size_t eq = lead.find('=');
            if (eq == std::string_view::npos) continue;
            key = std::string(trim(lead.substr(0, eq)));
            rest = lead.substr(eq + 1);
        }
        rest = trim(rest);
        Entry e;
        e.key = std::move(key);
        if (!rest.empty() && rest.front() == '"') {
            std::size_t end = unquote(rest, tmp);
            e.value = end == std::string_view::npos ? std::string(rest.substr(1)) : tmp;
            e.quoted = true;
        } else {
            e.value = std::string(rest);
        }
        if (!cur) cur = &section_for_write("");
        const std::size_t at = entry_at(*cur, e.key);
        if (at != npos) {
            cur->entries[at] = std::move(e); // a repeated key: the last one wins
        } else {
            cur->entries.push_back(std::move(e));
            add_entry_slot(*cur);
        }
    }
    dirty_ = false;
}

std::size_t IniFile::section_at(std::string_view section) const {
    return slot_find(section_slots_, sections_.size(), section,
                     [this](std::size_t i) -> std::string_view { return sections_[i].name; });
}

std::size_t IniFile::entry_at(const Section& sec, std::string_view key) {
    return slot_find(sec.slots, sec.entries.size(), key,
                     [&sec](std::size_t i) -> std::string_view { return sec.entries[i].key; });
}

void IniFile::add_entry_slot(Section& sec) {
    const std::size_t at = sec.entries.size() - 1;
    slot_add(sec.slots, sec.entries.size(), sec.entries[at].key, at,
             [&sec](std::size_t i) -> std::string_view { return sec.entries[i].key; });
}

IniFile::Section& IniFile::section_for_write(std::string_view section) {
    const std::size_t at = section_at(section);
    if (at != npos) return sections_[at];
    sections_.push_back(Section{std::string(section), {}, {}});
    slot_add(section_slots_, sections_.size(), section, sections_.size() - 1,
             [this](std::size_t i) -> std::string_view { return sections_[i].name; });
    return sections_.back();
}

const IniFile::Entry* IniFile::find(std::string_view section, std::string_view key) const {
    const std::size_t s = section_at(section);
    if (s == npos) return nullptr;
    const Section& sec = sections_[s];
    const std::size_t k = entry_at(sec, key);
    return k == npos ? nullptr : &sec.entries[k];
}

double IniFile::read_real(std::string_view section, std::string_view key, double def) const {
    const Entry* e = find(section, key);
    double v = def;
    if (!e || !parse_real(e->value, v)) return def;
    return v;
}

std::string IniFile::read_string(std::string_view section, std::string_view key,
                                 std::string_view def) const {
    const Entry* e = find(section, key);
    return e ? e->value : std::string(def);
}

bool IniFile::key_exists(std::string_view section, std::string_view key) const {
    return find(section, key) != nullptr;
}

bool IniFile::section_exists(std::string_view section) const {
    return section_at(section) != npos;
}

std::vector<std::string> IniFile::section_names() const {
    std::vector<std::string> out;
    out.reserve(sections_.size());
    for (const auto& s : sections_) out.push_back(s.name);
    return out;
}

std::vector<std::string> IniFile::keys(std::string_view section) const {
    std::vector<std::string> out;
    const std::size_t s = section_at(section);
    if (s == npos) return out;
    out.reserve(sections_[s].entries.size());
    for (const auto& e : sections_[s].entries) out.push_back(e.key);
    return out;
}

void IniFile::set(std::string_view section, std::string_view key, std::string value, bool quoted) {
    Section& sec = section_for_write(section);
    const std::size_t at = entry_at(sec, key);
    if (at != npos) {
        Entry& e = sec.entries[at];
        if (e.value == value && e.quoted == quoted) return;
        e.value = std::move(value);
        e.quoted = quoted;
    } else {
        sec.entries.push_back(Entry{std::string(key), std::move(value), quoted});
        add_entry_slot(sec);
    }
    dirty_ = true;
}

void IniFile::write_real(std::string_view section, std::string_view key, double value) {
    set(section, key, format_real(value), false);
}

void IniFile::write_string(std::string_view section, std::string_view key, std::string_view value) {
    set(section, key, std::string(value), true);
}

void IniFile::key_delete(std::string_view section, std::string_view key) {
    const std::size_t s = section_at(section);
    if (s == npos) return;
    Section& sec = sections_[s];
    const std::size_t k = entry_at(sec, key);
    if (k == npos) return;
    sec.entries.erase(sec.entries.begin() + std::ptrdiff_t(k));
    slot_rebuild(sec.slots, sec.entries.size(),
                 [&sec](std::size_t i) -> std::string_view { return sec.entries[i].key; });
    dirty_ = true;
}

void IniFile::section_delete(std::string_view section) {
    const std::size_t s = section_at(section);
    if (s == npos) return;
    sections_.erase(sections_.begin() + std::ptrdiff_t(s));
    slot_rebuild(section_slots_, sections_.size(),
                 [this](std::size_t i) -> std::string_view { return sections_[i].name; });
    dirty_ = true;
}

std::string IniFile::text() const {
    std::string out;
    for (const auto& s : sections_) {
        if (s.entries.empty() && s.name.empty()) continue;
        if (!s.name.empty() || &s != &sections_.front()) out += section_header(s.name) + "\n";
        for (const auto& e : s.entries) {
            out += key_needs_quotes(e.key) ? quote(e.key) : e.key;
            out += '=';
            out += e.quoted ? quote(e.value) : e.value;
            out += '\n';
        }
    }
    return out;
}

bool IniFile::save() {
    if (!dirty_ && file_exists(path_)) return true;
    return save_as(path_);
}

bool IniFile::save_as(const std::string& path) {
    if (path.empty()) return false;
    if (!write_file_atomic(path, text())) return false;
    if (path == path_) dirty_ = false;
    return true;
}

bool file_exists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool regular_or_missing(const std::string& path) {
    struct stat st {};
    if (path.empty()) return false;
    if (::stat(path.c_str(), &st) == 0) return S_ISREG(st.st_mode);
    return errno == ENOENT;
}

bool file_delete(const std::string& path) {
    return !path.empty() && ::unlink(path.c_str()) == 0;
}

std::string read_file(const std::string& path, std::size_t max_bytes) {
    std::string out;
    // Opening a pipe for reading would wait for a writer: never wait.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return out;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return out;
    }
    char buf[65536];
    while (out.size() < max_bytes) {
        ssize_t n = ::read(fd, buf, std::min(sizeof buf, max_bytes - out.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        out.append(buf, std::size_t(n));
    }
    ::close(fd);
    return out;
}

bool write_file_atomic(const std::string& path, std::string_view data) {
    std::filesystem::path p(path);
    std::string dir = p.has_parent_path() ? p.parent_path().string() : ".";
    if (!regular_or_missing(path)) return false;
    std::string tmp = path + ".tmp" + std::to_string(::getpid());
    // A leftover of a write cut short is replaced by a fresh file of our own;
    // whatever else stood there (a pipe) is never opened.
    ::unlink(tmp.c_str());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return false;
    const char* d = data.data();
    std::size_t left = data.size();
    bool ok = true;
    while (left > 0) {
        ssize_t n = ::write(fd, d, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        d += n;
        left -= std::size_t(n);
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) ok = false;
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

bool make_dirs(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    return std::filesystem::is_directory(path, ec);
}

} // namespace eng
