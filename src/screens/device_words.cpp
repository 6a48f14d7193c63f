/*
 * Picks a text's wording by the last used device and the language, looking it up in
 * devicewords.ini by the English text.
 */
#include "screens/device_words.h"

#include "engine/ini.h"

std::string device_words(Game& g, const std::string& en, const std::string& es) {
    const bool english = g.gs.lang > 0.5;
    auto device = g.input().last_device();
    if (device == eng::InputDevice::pointer) return english ? en : es;
    const eng::IniFile& ini = g.data_ini("devicewords.ini");
    std::string key =
        std::string(device == eng::InputDevice::pad ? "pad_" : "keys_") + (english ? "en" : "es");
    // The English text must match exactly. A matching section without the wanted key is passed
    // over.
    for (const std::string& section : ini.section_names())
        if (ini.read_string(section, "en", "") == en && ini.key_exists(section, key))
            return ini.read_string(section, key, "");
    return english ? en : es;
}
