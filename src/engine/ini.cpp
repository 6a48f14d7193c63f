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

// ' ', '\t', '\v', '\f' and '\r', by one look at a bit mask: most bytes
// are tested against the blank once, not against each blank.
bool is_space(char c) {
    const unsigned u = static_cast<unsigned char>(c);
    return u <= ' ' && ((std::uint64_t(1) << u) & 0x100003A00ull) != 0;
}

std::string_view trim(std::string_view s) {
    const char* b = s.data();
    const char* e = b + s.size();
    while (b != e && is_space(*b)) ++b;
    while (e != b && is_space(e[-1])) --e;
    return std::string_view(b, std::size_t(e - b));
}

// A set of ASCII bytes, as two bit masks.
struct Bytes {
    std::uint64_t lo = 0, hi = 0;
};
constexpr Bytes bytes_of(std::string_view chars) {
    Bytes b;
    for (char c : chars) (c < 64 ? b.lo : b.hi) |= std::uint64_t(1) << (c & 63);
    return b;
}
constexpr Bytes quoted_escapes = bytes_of("\"\\\n\r");
constexpr Bytes key_quote_marks = bytes_of("=\n\r");
constexpr Bytes header_quote_marks = bytes_of("[]\n\r\"");

// True when any byte of `set` occurs in s. Names and values are mostly
// short: they are looked over once against the masks. A long one is searched
// with memchr for each byte of the set instead, never walked a byte at a time.
bool has_any(std::string_view s, Bytes set) {
    if (s.size() > 64) {
        for (unsigned c = 0; c < 128; ++c)
            if (((c < 64 ? set.lo : set.hi) >> (c & 63)) & 1)
                if (std::memchr(s.data(), int(c), s.size())) return true;
        return false;
    }
    for (char ch : s) {
        const unsigned u = static_cast<unsigned char>(ch);
        if (u < 128 && (((u < 64 ? set.lo : set.hi) >> (u & 63)) & 1)) return true;
    }
    return false;
}

constexpr std::size_t npos = std::size_t(-1);

// Reads the quoted text that starts at s[0] == '"' (n bytes of a line) and
// leaves it unescaped in place, from s[1] on: unescaping only shortens it.
// Returns the position after the closing quote, with `size` the unescaped
// size, or npos, leaving s as it was, when the quote is unterminated.
std::size_t unquote_in_place(char* s, std::size_t n, std::size_t& size) {
    // Most quoted text has no escapes: it is taken up to the closing quote
    // in one piece.
    char* const body = s + 1;
    const std::size_t left = n - 1;
    const void* close = std::memchr(body, '"', left);
    const std::size_t upto = close ? std::size_t(static_cast<const char*>(close) - body) : left;
    if (!std::memchr(body, '\\', upto)) {
        size = upto;
        return close ? upto + 2 : npos;
    }
    // Find the end first, so that an unterminated quote stays as it stands.
    std::size_t end = 1;
    for (; end < n && s[end] != '"'; ++end)
        if (s[end] == '\\' && end + 1 < n) ++end;
    if (end == n) return npos;
    char* out = body;
    for (std::size_t i = 1; i < end; ++i) {
        char c = s[i];
        if (c == '\\' && i + 1 < end) {
            c = s[++i];
            c = c == 'n' ? '\n' : c == 'r' ? '\r' : c;
        }
        *out++ = c;
    }
    size = std::size_t(out - body);
    return end + 1;
}

void append_quoted(std::string& out, std::string_view s) {
    out += '"';
    if (!has_any(s, quoted_escapes)) {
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
    if (f == '\xEF' && k.starts_with("\xEF\xBB\xBF")) return true;
    return has_any(k, key_quote_marks);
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
        // The last few bytes one by one: a copy of a varying size would be a
        // library call, dearer than the bytes.
        std::uint64_t w = 0;
        for (std::size_t i = 0; i < n; ++i)
            w |= std::uint64_t(static_cast<unsigned char>(p[i])) << (8 * i);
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

// Where a key of a section goes in the file's table of keys.
std::size_t entry_hash(std::size_t section, std::string_view key) {
    const std::uint64_t h = name_hash(key) + (section + 1) * 0x9E3779B97F4A7C15ull;
    return std::size_t(h ^ (h >> 31));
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
    bool plain = !name.empty() && !has_any(name, header_quote_marks) && !is_space(name.front()) &&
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

IniFile::Span IniFile::span_in(std::string_view s) const {
    return Span{std::uint32_t(s.data() - store_.data()), std::uint32_t(s.size())};
}

IniFile::Span IniFile::keep(std::string_view s) {
    const Span out{std::uint32_t(store_.size()), std::uint32_t(s.size())};
    store_.insert(store_.end(), s.begin(), s.end());
    return out;
}

void IniFile::load_text(std::string_view text) {
    // The text is kept as it stands: every plain name and value is read
    // where it is, and quoted ones are unescaped over their own bytes, so
    // store_ never grows (or moves) while it is read. It holds exactly the
    // text, so a read past its end is a read past the allocation, which the
    // address checker of the fuzz build reports.
    store_.assign(text.begin(), text.end());
    entries_.clear();
    sections_.clear();
    entry_slots_.clear();
    section_slots_.clear();
    entry_slots_used_ = dead_bytes_ = dead_entries_ = 0;
    // About one key a line of sixteen bytes, so a load seldom regrows the
    // entries or their table.
    const std::size_t expected = std::min<std::size_t>(store_.size() / 16 + 8, 1u << 16);
    entries_.reserve(expected);
    sections_.reserve(16);
    if (expected > 4 * scanned) {
        std::size_t size = 32;
        while (size < expected * 2) size *= 2;
        entry_slots_.assign(size, 0);
    }
    char* p = store_.data();
    char* const end = p + store_.size();
    // A byte-order mark that some editors put before UTF-8 text is no part of
    // the first line.
    if (std::string_view(p, store_.size()).starts_with("\xEF\xBB\xBF")) p += 3;
    // Keys before any section header belong to the unnamed section "".
    std::size_t cur = npos;
    while (p != end) {
        // One line, without its blanks at either end (a '\r' before the
        // line break is one of them).
        char* nl = static_cast<char*>(std::memchr(p, '\n', std::size_t(end - p)));
        char* b = p;
        char* e = nl ? nl : end;
        p = nl ? nl + 1 : end;
        while (b != e && is_space(*b)) ++b;
        while (e != b && is_space(e[-1])) --e;
        if (b == e || *b == ';' || *b == '#') continue;
        const std::size_t n = std::size_t(e - b);
        if (*b == '[') {
            std::string_view name;
            if (n > 1 && b[1] == '"') {
                std::size_t size = 0;
                if (unquote_in_place(b + 1, n - 1, size) == npos) continue;
                name = std::string_view(b + 2, size);
            } else {
                const char* close = static_cast<const char*>(std::memchr(b + 1, ']', n - 1));
                if (!close) continue;
                name = trim(std::string_view(b + 1, std::size_t(close - b - 1)));
            }
            cur = section_at(name);
            if (cur == npos) cur = add_section(span_in(name));
            continue;
        }
        // The key is looked up where it stands in the text.
        std::string_view key, rest;
        if (*b == '"') {
            std::size_t size = 0;
            const std::size_t close = unquote_in_place(b, n, size);
            if (close == npos) continue;
            key = std::string_view(b + 1, size);
            rest = trim(std::string_view(b + close, n - close));
            if (rest.empty() || rest.front() != '=') continue;
            rest.remove_prefix(1);
        } else {
            const char* eq = static_cast<const char*>(std::memchr(b, '=', n));
            if (!eq) continue;
            key = trim(std::string_view(b, std::size_t(eq - b)));
            rest = std::string_view(eq + 1, std::size_t(e - eq - 1));
        }
        rest = trim(rest);
        Span value;
        bool quoted = false;
        if (!rest.empty() && rest.front() == '"') {
            // An unterminated quote keeps the rest of the line as it stands.
            char* v = b + (rest.data() - b);
            std::size_t size = 0;
            if (unquote_in_place(v, rest.size(), size) == npos) size = rest.size() - 1;
            value = span_in(std::string_view(v + 1, size));
            quoted = true;
        } else {
            value = span_in(rest);
        }
        if (cur == npos) {
            cur = section_at("");
            if (cur == npos) cur = add_section(Span{});
        }
        // The key is hashed once, for the look-up and for its new slot.
        const std::size_t hash = entry_slots_.empty() ? npos : entry_hash(cur, key);
        const std::size_t at = entry_at(cur, key, hash);
        if (at != npos) {
            entries_[at].value = value; // a repeated key: the last one wins
            entries_[at].quoted = quoted;
        } else {
            add_entry(cur, span_in(key), value, quoted, hash);
        }
    }
    dirty_ = false;
}

std::size_t IniFile::section_at(std::string_view section) const {
    return slot_find(section_slots_, sections_.size(), section,
                     [this](std::size_t i) { return view(sections_[i].name); });
}

std::size_t IniFile::entry_at(std::size_t section, std::string_view key, std::size_t hash) const {
    if (entry_slots_.empty()) {
        for (std::uint32_t i = sections_[section].first; i != none; i = entries_[i].next)
            if (same_name(view(entries_[i].key), key)) return i;
        return npos;
    }
    const std::uint32_t* table = entry_slots_.data();
    const std::size_t mask = entry_slots_.size() - 1;
    if (hash == npos) hash = entry_hash(section, key);
    for (std::size_t h = hash & mask; table[h] != 0; h = (h + 1) & mask) {
        if (table[h] == none) continue; // a deleted key
        const Entry& e = entries_[table[h] - 1];
        if (e.section == section && same_name(view(e.key), key)) return table[h] - 1;
    }
    return npos;
}

std::size_t IniFile::add_section(Span name) {
    sections_.push_back(Section{name});
    slot_add(section_slots_, sections_.size(), view(name), sections_.size() - 1,
             [this](std::size_t i) { return view(sections_[i].name); });
    return sections_.size() - 1;
}

void IniFile::add_entry(std::size_t section, Span key, Span value, bool quoted, std::size_t hash) {
    const std::uint32_t at = std::uint32_t(entries_.size());
    entries_.push_back(Entry{key, value, std::uint32_t(section), none, quoted});
    Section& sec = sections_[section];
    if (sec.last == none)
        sec.first = at;
    else
        entries_[sec.last].next = at;
    sec.last = at;
    ++sec.count;
    place_entry_slot(at, hash);
}

void IniFile::place_entry_slot(std::size_t at, std::size_t hash) {
    // The table is kept at most half full, deleted marks included, so a
    // probe always ends on a free slot.
    if (entry_slots_.empty() ? entries_.size() - dead_entries_ > scanned
                             : (entry_slots_used_ + 1) * 2 > entry_slots_.size()) {
        rebuild_entry_slots();
        return;
    }
    if (entry_slots_.empty()) return;
    const Entry& e = entries_[at];
    std::uint32_t* table = entry_slots_.data();
    const std::size_t mask = entry_slots_.size() - 1;
    std::size_t h = (hash != npos ? hash : entry_hash(e.section, view(e.key))) & mask;
    while (table[h] != 0) h = (h + 1) & mask;
    table[h] = std::uint32_t(at + 1);
    ++entry_slots_used_;
}

void IniFile::rebuild_entry_slots() {
    const std::size_t live = entries_.size() - dead_entries_;
    entry_slots_.clear();
    entry_slots_used_ = 0;
    if (live <= scanned) return;
    std::size_t size = 32;
    while (size < live * 2) size *= 2;
    entry_slots_.assign(size, 0);
    std::uint32_t* table = entry_slots_.data();
    const std::size_t mask = size - 1;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        if (e.section == none) continue;
        std::size_t h = entry_hash(e.section, view(e.key)) & mask;
        while (table[h] != 0) h = (h + 1) & mask;
        table[h] = std::uint32_t(i + 1);
    }
    entry_slots_used_ = live;
}

void IniFile::rebuild_section_slots() {
    slot_rebuild(section_slots_, sections_.size(),
                 [this](std::size_t i) { return view(sections_[i].name); });
}

std::size_t IniFile::section_for_write(std::string_view section) {
    const std::size_t at = section_at(section);
    return at != npos ? at : add_section(keep(section));
}

const IniFile::Entry* IniFile::find(std::string_view section, std::string_view key) const {
    const std::size_t s = section_at(section);
    if (s == npos) return nullptr;
    const std::size_t k = entry_at(s, key);
    return k == npos ? nullptr : &entries_[k];
}

double IniFile::read_real(std::string_view section, std::string_view key, double def) const {
    const Entry* e = find(section, key);
    double v = def;
    if (!e || !parse_real(view(e->value), v)) return def;
    return v;
}

std::string IniFile::read_string(std::string_view section, std::string_view key,
                                 std::string_view def) const {
    const Entry* e = find(section, key);
    return std::string(e ? view(e->value) : def);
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
    for (const auto& s : sections_) out.emplace_back(view(s.name));
    return out;
}

std::vector<std::string> IniFile::keys(std::string_view section) const {
    std::vector<std::string> out;
    const std::size_t s = section_at(section);
    if (s == npos) return out;
    out.reserve(sections_[s].count);
    each(section, [&out](std::string_view key, std::string_view) { out.emplace_back(key); });
    return out;
}

std::vector<std::string> IniFile::values(std::string_view section) const {
    std::vector<std::string> out;
    const std::size_t s = section_at(section);
    if (s == npos) return out;
    out.reserve(sections_[s].count);
    each(section, [&out](std::string_view, std::string_view value) { out.emplace_back(value); });
    return out;
}

void IniFile::set(std::string_view section, std::string_view key, std::string_view value,
                  bool quoted) {
    const std::size_t s = section_for_write(section);
    const std::size_t at = entry_at(s, key);
    if (at != npos) {
        Entry& e = entries_[at];
        if (e.quoted == quoted && view(e.value) == value) return;
        if (value.size() <= e.value.size) {
            // A value no longer than the old one takes its place.
            if (!value.empty()) std::memcpy(store_.data() + e.value.at, value.data(), value.size());
            dead_bytes_ += e.value.size - value.size();
            e.value.size = std::uint32_t(value.size());
        } else {
            dead_bytes_ += e.value.size;
            e.value = keep(value);
        }
        e.quoted = quoted;
    } else {
        const Span k = keep(key);
        add_entry(s, k, keep(value), quoted);
    }
    dirty_ = true;
    compact_if_worth_it();
}

void IniFile::write_real(std::string_view section, std::string_view key, double value) {
    set(section, key, format_real(value), false);
}

void IniFile::write_string(std::string_view section, std::string_view key, std::string_view value) {
    set(section, key, value, true);
}

void IniFile::key_delete(std::string_view section, std::string_view key) {
    const std::size_t s = section_at(section);
    if (s == npos) return;
    const std::size_t k = entry_at(s, key);
    if (k == npos) return;
    // Out of the section's chain...
    Section& sec = sections_[s];
    std::uint32_t prev = none;
    for (std::uint32_t i = sec.first; i != k; i = entries_[i].next) prev = i;
    Entry& e = entries_[k];
    (prev == none ? sec.first : entries_[prev].next) = e.next;
    if (sec.last == k) sec.last = prev;
    --sec.count;
    // ...and out of the table, where a deleted mark keeps later probes going.
    if (!entry_slots_.empty()) {
        std::uint32_t* table = entry_slots_.data();
        const std::size_t mask = entry_slots_.size() - 1;
        std::size_t h = entry_hash(s, key) & mask;
        while (table[h] != k + 1) h = (h + 1) & mask;
        table[h] = none;
    }
    e.section = none;
    ++dead_entries_;
    dead_bytes_ += e.key.size + e.value.size;
    dirty_ = true;
    compact_if_worth_it();
}

void IniFile::section_delete(std::string_view section) {
    const std::size_t s = section_at(section);
    if (s == npos) return;
    for (std::uint32_t i = sections_[s].first; i != none; i = entries_[i].next) {
        entries_[i].section = none;
        ++dead_entries_;
        dead_bytes_ += entries_[i].key.size + entries_[i].value.size;
    }
    dead_bytes_ += sections_[s].name.size;
    sections_.erase(sections_.begin() + std::ptrdiff_t(s));
    // The sections after it move up one place.
    for (auto& e : entries_)
        if (e.section != none && e.section > s) --e.section;
    rebuild_section_slots();
    rebuild_entry_slots();
    dirty_ = true;
    compact_if_worth_it();
}

void IniFile::compact_if_worth_it() {
    const bool bytes = dead_bytes_ > 4096 && dead_bytes_ * 2 > store_.size();
    const bool items = dead_entries_ > scanned && dead_entries_ * 2 > entries_.size();
    if (!bytes && !items) return;
    std::vector<char> store;
    store.reserve(store_.size() - std::min(dead_bytes_, store_.size()));
    std::vector<Entry> entries;
    entries.reserve(entries_.size() - dead_entries_);
    const auto copy = [&store, this](Span s) {
        const Span out{std::uint32_t(store.size()), s.size};
        const std::string_view text = view(s);
        store.insert(store.end(), text.begin(), text.end());
        return out;
    };
    for (std::size_t s = 0; s < sections_.size(); ++s) {
        Section& sec = sections_[s];
        sec.name = copy(sec.name);
        std::uint32_t first = none, last = none;
        for (std::uint32_t i = sec.first; i != none; i = entries_[i].next) {
            const Entry& e = entries_[i];
            const std::uint32_t at = std::uint32_t(entries.size());
            entries.push_back(Entry{copy(e.key), copy(e.value), std::uint32_t(s), none, e.quoted});
            (last == none ? first : entries[last].next) = at;
            last = at;
        }
        sec.first = first;
        sec.last = last;
    }
    store_ = std::move(store);
    entries_ = std::move(entries);
    dead_bytes_ = dead_entries_ = 0;
    rebuild_entry_slots();
}

std::string IniFile::text() const {
    std::size_t size = 0;
    for (const auto& s : sections_) size += s.name.size + 3;
    for (const auto& e : entries_)
        if (e.section != none) size += e.key.size + e.value.size + 4;
    std::string out;
    out.reserve(size); // escapes and quoted keys may still add a little
    for (std::size_t s = 0; s < sections_.size(); ++s) {
        const Section& sec = sections_[s];
        if (sec.count == 0 && sec.name.size == 0) continue;
        if (sec.name.size != 0 || s != 0) append_section_header(out, view(sec.name));
        for (std::uint32_t i = sec.first; i != none; i = entries_[i].next) {
            const Entry& e = entries_[i];
            const std::string_view key = view(e.key);
            if (key_needs_quotes(key))
                append_quoted(out, key);
            else
                out += key;
            out += '=';
            if (e.quoted)
                append_quoted(out, view(e.value));
            else
                out += view(e.value);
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
