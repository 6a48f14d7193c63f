// The picture table as every helper writes it: each picture named once, and
// every frame written in the frame language (a typo draws nothing silently).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "engine/ini.h"
#include "fx/frame_art.h"

namespace {

// Takes only the .ini files directly in the pictures folder, since directory_iterator doesn't
// enter subfolders. If the folder is missing, the iterator throws and the calling test fails
// instead of passing with nothing to check.
std::vector<std::filesystem::path> picture_files() {
    std::vector<std::filesystem::path> out;
    for (auto& e : std::filesystem::directory_iterator(std::filesystem::path(DECKWOOD_SOURCE_DATA) /
                                                       "pictures"))
        if (e.path().extension() == ".ini") out.push_back(e.path());
    // directory_iterator gives no fixed order. Sorting makes the file reported as holding a name
    // first the same on every machine.
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

TEST(PictureTable, EveryPictureIsNamedOnce) {
    std::map<std::string, std::string> first_file;
    for (auto& f : picture_files()) {
        eng::IniFile ini(f.string());
        for (auto& sec : ini.section_names()) {
            if (sec.empty()) continue;
            // emplace leaves an existing entry alone, so on a duplicate name `it` still points to
            // the earlier file and the message can name both.
            auto [it, fresh] = first_file.emplace(sec, f.filename().string());
            EXPECT_TRUE(fresh) << sec << " is in both " << it->second << " and "
                               << f.filename().string();
        }
    }
}

TEST(PictureTable, EveryFrameUsesKnownLayersAndPainters) {
    const auto& painters = fx::painter_names();
    std::set<std::string> known(painters.begin(), painters.end());
    for (auto& f : picture_files()) {
        eng::IniFile ini(f.string());
        for (auto& sec : ini.section_names()) {
            // Frames count up from frame0 and the first missing key ends the picture, so a section
            // without frame0 has nothing to check here.
            for (int i = 0; i < 64; ++i) {
                std::string key = "frame" + std::to_string(i);
                if (!ini.key_exists(sec, key)) break;
                std::string desc = ini.read_string(sec, key, "");
                for (const auto& layer : fx::parse_frame(desc)) {
                    EXPECT_TRUE(layer.kind == "emoji" || layer.kind == "paint" ||
                                layer.kind == "text")
                        << sec << " " << key << ": unknown layer kind '" << layer.kind << "'";
                    // A paint layer's argument must be one of the registered painter names. For
                    // emoji and text the argument is the content itself, so it only has to be
                    // non-empty.
                    if (layer.kind == "paint") {
                        EXPECT_TRUE(known.count(layer.arg))
                            << sec << " " << key << ": unknown painter '" << layer.arg << "'";
                    } else {
                        EXPECT_FALSE(layer.arg.empty())
                            << sec << " " << key << ": " << layer.kind << " with nothing to draw";
                    }
                }
            }
        }
    }
}
