// Fuzz target for the INI reader: any bytes must parse without a crash, every
// key found must read back, changing the file works as on a clean one, and
// what the writer makes of it must parse to the same sections, keys and
// values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ini.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    eng::IniFile f = eng::IniFile::parse(text);
    for (const auto& sec : f.section_names()) {
        if (!f.section_exists(sec)) std::abort();
        f.each(sec, [&f, &sec](std::string_view key, std::string_view) {
            if (!f.key_exists(sec, key)) std::abort();
            (void)f.read_real(sec, key, 0);
        });
    }
    // Changing a file that came from garbage works as on a clean one.
    f.write_real("cuant", "cuant", 3);
    const std::string key(text.substr(0, 16)), value(text.substr(0, 32));
    f.write_string("data", key, value);
    f.key_delete("items", "ring2");
    f.section_delete("levels");
    if (f.read_real("cuant", "cuant", 0) != 3 || f.read_string("data", key, "") != value ||
        f.key_exists("items", "ring2") || f.section_exists("levels"))
        std::abort();
    // Writing and reading back keeps every key and value, in the same order,
    // and the text read back is written the same.
    const std::string written = f.text();
    eng::IniFile again = eng::IniFile::parse(written);
    // Keys and values are compared where they stand, without copies (the
    // allocations cost most of the time under the address checker); the
    // copying lists are checked on the section the edits touched. The list
    // lives on from input to input, so it is not regrown for each one.
    static std::vector<std::string_view> was;
    for (const auto& sec : f.section_names()) {
        was.clear();
        f.each(sec, [](std::string_view key, std::string_view value) {
            was.push_back(key);
            was.push_back(value);
        });
        std::size_t at = 0;
        again.each(sec, [&at](std::string_view key, std::string_view value) {
            if (at + 2 > was.size() || was[at] != key || was[at + 1] != value) std::abort();
            at += 2;
        });
        if (at != was.size()) std::abort();
    }
    if (again.keys("data") != f.keys("data") || again.values("data") != f.values("data"))
        std::abort();
    if (again.text() != written) std::abort();
    if (again.read_real("cuant", "cuant", 0) != 3 || again.read_string("data", key, "") != value)
        std::abort();
    return 0;
}
