#include "engine/ini.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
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
    const char* b = s.data();
    const char* e = b + s.size();
    while (b != e && is_space(*b)) ++b;
    while (e != b && is_space(e[-1])) --e;
    return std::string_view(b, std::size_t(e - b));
}

// True when any of `chars` occurs in s. Each is looked for with memchr, so
// plain names and values are never walked a byte at a time.
bool has_any(std::string_view s, std::string_view chars) {
    if (s.empty()) return false;
    for (char c : chars)
        if (std::memchr(s.data(), c, s.size())) return true;
    return false;
}

// Reads a quoted token starting at s[0] == '"'. Returns the position after the
// closing quote, or npos when it is unterminated.
std::size_t unquote(std::string_view s, std::string& out) {
    // Most quoted text has no escapes: it is taken up to the closing quote
    // in one piece.
    const char* body = s.data() + 1;
    const std::size_t left = s.size() - 1;
    const void* close = std::memchr(body, '"', left);
    const std::size_t upto = close ? std::size_t(static_cast<const char*>(close) - body) : left;
    if (!std::memchr(body, '\\', upto)) {
        out.assign(body, upto);
        return close ? upto + 2 : std::string_view::npos;
    }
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

void append_quoted(std::string& out, std::string_view s) {
    out += '"';
    if (!has_any(s, "\"\\\n\r")) {
        out.append(s);
    } else {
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
    }
    out += '"';
}

bool key_needs_quotes(std::string_view k) {
    if (k.empty()) return true;
    if (is_space(k.front()) || is_space(k.back())) return true;
    char f = k.front();
    if (f == '#' || f == ';' || f == '[' || f == '"') return true;
    // Written first in a file, a key that starts like a byte-order mark
    // would lose those bytes when read back.
    if (k.starts_with("\xEF\xBB\xBF")) return true;
    return has_any(k, "=\n\r");
}

// ---- the name tables

constexpr std::size_t scanned = 8; // up to this many names, no table is kept

std::size_t name_hash(std::string_view s) {
    // Eight bytes at a time, then mixed: the names of these files are short,
    // so a look-up costs a step or two instead of one per byte.
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ s.size();
    const char* p = s.data();
    std::size_t n = s.size();
    for (; n >= 8; p += 8, n -= 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        h = (h ^ w) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 32;
    }
    if (n > 0) {
        std::uint64_t w = 0;
        std::memcpy(&w, p, n);
        h = (h ^ w) * 0xFF51AFD7ED558CCDull;
    }
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    return std::size_t(h ^ (h >> 29));
}

// Sizes first, then the bytes: most names that differ differ in length.
bool same_name(std::string_view a, std::string_view b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size()) == 0);
}

// The position of `name` among `count` items whose names `name_of` gives.
template <class NameOf>
std::size_t slot_find(const std::vector<std::uint32_t>& slots, std::size_t count,
                      std::string_view name, NameOf name_of) {
    if (slots.empty()) {
        for (std::size_t i = 0; i < count; ++i)
            if (same_name(name_of(i), name)) return i;
        return std::size_t(-1);
    }
    const std::uint32_t* table = slots.data();
    const std::size_t mask = slots.size() - 1;
    for (std::size_t h = name_hash(name) & mask; table[h] != 0; h = (h + 1) & mask)
        if (same_name(name_of(table[h] - 1), name)) return table[h] - 1;
    return std::size_t(-1);
}

void slot_place(std::vector<std::uint32_t>& slots, std::string_view name, std::size_t at) {
    std::uint32_t* table = slots.data();
    const std::size_t mask = slots.size() - 1;
    std::size_t h = name_hash(name) & mask;
    while (table[h] != 0) h = (h + 1) & mask;
    table[h] = std::uint32_t(at + 1);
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

void append_section_header(std::string& out, std::string_view name) {
    // Section names in this game are plain words; a name that could not be read
    // back is quoted like a key.
    bool plain = !name.empty() && !has_any(name, "[]\n\r\"") && !is_space(name.front()) &&
                 !is_space(name.back());
    out += '[';
    if (plain)
        out.append(name);
    else
        append_quoted(out, name);
    out += "]\n";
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
    std::string name;
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p != end) {
        // One line, without its blanks at either end (a '\r' before the
        // line break is one of them).
        const char* nl = static_cast<const char*>(std::memchr(p, '\n', std::size_t(end - p)));
        const char* b = p;
        const char* e = nl ? nl : end;
        p = nl ? nl + 1 : end;
        const std::string_view t = trim(std::string_view(b, std::size_t(e - b)));
        if (t.empty() || t[0] == ';' || t[0] == '#') continue;
        b = t.data();
        e = b + t.size();
        if (*b == '[') {
            std::string_view inner = t.substr(1);
            if (!inner.empty() && inner.front() == '"') {
                if (unquote(inner, name) == std::string_view::npos) continue;
                cur = &section_for_write(name);
            } else {
                const void* close = std::memchr(inner.data(), ']', inner.size());
                if (!close) continue;
                cur = &section_for_write(trim(
                    inner.substr(0, std::size_t(static_cast<const char*>(close) - inner.data()))));
            }
            continue;
        }
        // The key is looked up where it stands in the text; only a quoted
        // key is first copied out of its quotes.
        std::string_view key, rest;
        if (*b == '"') {
            const std::size_t close = unquote(t, name);
            if (close == std::string_view::npos) continue;
            key = name;
            rest = trim(t.substr(close));
            if (rest.empty() || rest.front() != '=') continue;
            rest.remove_prefix(1);
        } else {
            const char* eq = static_cast<const char*>(std::memchr(b, '=', t.size()));
            if (!eq) continue;
            key = trim(std::string_view(b, std::size_t(eq - b)));
            rest = std::string_view(eq + 1, std::size_t(e - eq - 1));
        }
        rest = trim(rest);
        if (!cur) cur = &section_for_write("");
        const std::size_t at = entry_at(*cur, key);
        Entry* entry = nullptr;
        if (at != npos) {
            entry = &cur->entries[at]; // a repeated key: the last one wins
        } else {
            entry = &cur->entries.emplace_back();
            entry->key.assign(key);
            add_entry_slot(*cur);
        }
        if (!rest.empty() && rest.front() == '"') {
            // An unterminated quote keeps the rest of the line as it stands.
            if (unquote(rest, entry->value) == std::string_view::npos)
                entry->value.assign(rest.substr(1));
            entry->quoted = true;
        } else {
            entry->value.assign(rest);
            entry->quoted = false;
        }
    }
    dirty_ = false;
}

std::size_t IniFile::section_at(std::string_view section) const {
    const Section* all = sections_.data();
    return slot_find(section_slots_, sections_.size(), section,
                     [all](std::size_t i) -> std::string_view { return all[i].name; });
}

std::size_t IniFile::entry_at(const Section& sec, std::string_view key) {
    const Entry* all = sec.entries.data();
    return slot_find(sec.slots, sec.entries.size(), key,
                     [all](std::size_t i) -> std::string_view { return all[i].key; });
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

std::vector<std::string> IniFile::values(std::string_view section) const {
    std::vector<std::string> out;
    const std::size_t s = section_at(section);
    if (s == npos) return out;
    out.reserve(sections_[s].entries.size());
    for (const auto& e : sections_[s].entries) out.push_back(e.value);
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
    std::size_t size = 0;
    for (const auto& s : sections_) {
        size += s.name.size() + 3;
        for (const auto& e : s.entries) size += e.key.size() + e.value.size() + 4;
    }
    std::string out;
    out.reserve(size); // escapes and quoted keys may still add a little
    for (const auto& s : sections_) {
        if (s.entries.empty() && s.name.empty()) continue;
        if (!s.name.empty() || &s != &sections_.front()) append_section_header(out, s.name);
        for (const auto& e : s.entries) {
            if (key_needs_quotes(e.key))
                append_quoted(out, e.key);
            else
                out += e.key;
            out += '=';
            if (e.quoted)
                append_quoted(out, e.value);
            else
                out += e.value;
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
