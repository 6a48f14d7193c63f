// Fuzz target for the INI reader: any bytes must parse without a crash, every
// key found must read back, and what the writer makes of it must parse to the
// same sections, keys and values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/ini.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    eng::IniFile f = eng::IniFile::parse(text);
    for (const auto& sec : f.section_names()) {
        if (!f.section_exists(sec)) std::abort();
        for (const auto& key : f.keys(sec)) {
            if (!f.key_exists(sec, key)) std::abort();
            (void)f.read_real(sec, key, 0);
            (void)f.read_string(sec, key, "");
        }
    }
    // Writing and reading back keeps every value.
    eng::IniFile again = eng::IniFile::parse(f.text());
    for (const auto& sec : f.section_names())
        for (const auto& key : f.keys(sec)) {
            if (!again.key_exists(sec, key)) std::abort();
            if (again.read_string(sec, key, "\x01") != f.read_string(sec, key, "\x01"))
                std::abort();
            double a = f.read_real(sec, key, -7.25), b = again.read_real(sec, key, -7.25);
            if (a != b) std::abort();
        }
    // Changing a file that came from garbage works as on a clean one.
    f.write_real("cuant", "cuant", 3);
    f.write_string("data", std::string(text.substr(0, 16)), std::string(text.substr(0, 32)));
    f.key_delete("items", "ring2");
    f.section_delete("levels");
    eng::IniFile third = eng::IniFile::parse(f.text());
    if (third.read_real("cuant", "cuant", 0) != 3) std::abort();
    return 0;
}
