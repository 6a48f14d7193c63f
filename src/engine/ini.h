#pragma once
// INI files as the game keeps them: named sections of key=value lines.
//
// Keys are found again byte for byte. A key that plain INI text cannot hold
// (leading or trailing spaces, a leading '#', ';' or '[' or byte-order mark,
// an '=' or a line break) is written in double quotes with backslash escapes;
// hand-written data files may put spaces around '=' and they are ignored. A
// byte-order mark before the first line is skipped. Strings are always
// written quoted, numbers plain. Reading never fails: a missing file is an
// empty one, a line that is neither a section nor a key is skipped, and text
// where a number belongs reads as the caller's default.
//
// Every save goes to a temporary file that is then renamed over the old one,
// so a crash leaves either the old or the new file, never a truncated one.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class IniFile {
  public:
    IniFile() = default;
    // Loads the file at path; a missing or unreadable file gives an empty one.
    explicit IniFile(std::string path);
    static IniFile parse(std::string_view text);

    const std::string& path() const { return path_; }

    double read_real(std::string_view section, std::string_view key, double def) const;
    std::string read_string(std::string_view section, std::string_view key,
                            std::string_view def) const;
    bool key_exists(std::string_view section, std::string_view key) const;
    bool section_exists(std::string_view section) const;
    std::vector<std::string> section_names() const;
    std::vector<std::string> keys(std::string_view section) const;
    // The values of a section's keys, in the order keys() gives them.
    std::vector<std::string> values(std::string_view section) const;
    // Calls fn(key, value) for each key of a section, in file order, without
    // copying either; they stay valid until the file is next changed.
    template <class Fn> void each(std::string_view section, Fn&& fn) const {
        const std::size_t s = section_at(section);
        if (s == npos) return;
        for (std::uint32_t i = sections_[s].first; i != none; i = entries_[i].next)
            fn(view(entries_[i].key), view(entries_[i].value));
    }

    void write_real(std::string_view section, std::string_view key, double value);
    void write_string(std::string_view section, std::string_view key, std::string_view value);
    void key_delete(std::string_view section, std::string_view key);
    void section_delete(std::string_view section);

    bool dirty() const { return dirty_; }
    std::string text() const;
    // Writes the file atomically when it changed since loading; true on success.
    bool save();
    bool save_as(const std::string& path);

    // Largest file read; anything past it is ignored (a tampered file cannot
    // make the game allocate without bound).
    static constexpr std::size_t max_file_bytes = 8u << 20;

  private:
    // Every name and value is kept once, in store_: a loaded file's own text
    // (quoted text is unescaped where it stands, which only shortens it),
    // followed by what later writes add. Entries and sections refer to their
    // text by place and size, so a load makes a handful of allocations
    // whatever the number of keys.
    struct Span {
        std::uint32_t at = 0, size = 0;
    };
    static constexpr std::uint32_t none = ~std::uint32_t(0);
    static constexpr std::size_t npos = std::size_t(-1);
    struct Entry {
        Span key;
        Span value;            // unescaped
        std::uint32_t section; // index in sections_; none once deleted
        std::uint32_t next;    // the section's next entry, none at its end
        bool quoted;
    };
    // A section's entries are chained in file order through Entry::next.
    struct Section {
        Span name;
        std::uint32_t first = none, last = none;
        std::uint32_t count = 0;
    };
    // Names are found through open-addressing tables of positions (plus
    // one; 0 is a free slot) in one flat array: one for the sections, one
    // for every key of the file (hashed with its section). A look-up takes
    // the same time however large the file and makes no allocation. A
    // handful of names is simply scanned.
    using Slots = std::vector<std::uint32_t>;

    std::string_view view(Span s) const { return std::string_view(store_.data() + s.at, s.size); }
    // The place of text that already stands in store_.
    Span span_in(std::string_view s) const;
    // Adds text to the end of store_.
    Span keep(std::string_view s);
    std::size_t section_at(std::string_view section) const;
    // hash: the key's entry_hash when the caller has it, npos otherwise.
    std::size_t entry_at(std::size_t section, std::string_view key, std::size_t hash = npos) const;
    const Entry* find(std::string_view section, std::string_view key) const;
    std::size_t add_section(Span name);
    void add_entry(std::size_t section, Span key, Span value, bool quoted, std::size_t hash = npos);
    void place_entry_slot(std::size_t at, std::size_t hash);
    void rebuild_entry_slots();
    void rebuild_section_slots();
    std::size_t section_for_write(std::string_view section);
    void set(std::string_view section, std::string_view key, std::string_view value, bool quoted);
    // Rewrites store_ and entries_ without what deletes and rewrites left
    // behind, once that is more than what is in use.
    void compact_if_worth_it();
    void load_text(std::string_view text);

    std::vector<char> store_;
    std::vector<Entry> entries_; // in the order they were made, deleted ones too
    std::vector<Section> sections_;
    Slots entry_slots_;
    Slots section_slots_;
    std::size_t entry_slots_used_ = 0; // live and deleted marks
    std::size_t dead_bytes_ = 0;       // of store_, no longer referred to
    std::size_t dead_entries_ = 0;
    std::string path_;
    bool dirty_ = false;
};

// Parses a whole finite number or real; false for anything else.
bool parse_real(std::string_view text, double& out);
// Shortest text that reads back as the same number; whole numbers without a point.
std::string format_real(double v);

// A regular file (or a link to one). Anything else, a folder or a pipe, is
// no file of the game's: it reads as missing and is never replaced.
bool file_exists(const std::string& path);
// Nothing at path, or a regular file: a save may put a file there.
bool regular_or_missing(const std::string& path);
bool file_delete(const std::string& path);
// Reads at most max_bytes of a regular file without ever waiting (a pipe in
// its place reads as empty); empty when it cannot be read.
std::string read_file(const std::string& path, std::size_t max_bytes = IniFile::max_file_bytes);
// Writes a temporary file beside path, flushes it to disk and renames it over
// path. False, with nothing changed, when path is there but is no regular file.
bool write_file_atomic(const std::string& path, std::string_view data);
// Creates a folder and its parents; true when it exists afterwards.
bool make_dirs(const std::string& path);

} // namespace eng
