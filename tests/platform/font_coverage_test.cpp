// Every text the game can show must be drawn with real letters: a character
// its font lacks comes out as a box. The texts live in data/*.ini (both
// languages) and in string literals of the code; the fonts in data/fonts.ini.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ini.h"
#include "platform/sdl/fonts.h"

namespace {

const std::string data_dir = DECKWOOD_SOURCE_DATA;

// The font names texts are drawn with (the emoji font draws only art).
std::vector<std::string> text_fonts() {
    std::vector<std::string> out;
    eng::IniFile ini(data_dir + "/fonts.ini");
    for (auto& s : ini.section_names())
        if (s != "emoji") out.push_back(s);
    return out;
}

struct Text {
    std::string where, text;
};

// Every value of every data/*.ini file.
std::vector<Text> data_texts() {
    std::vector<Text> out;
    for (auto& e : std::filesystem::directory_iterator(data_dir)) {
        if (e.path().extension() != ".ini") continue;
        eng::IniFile ini(e.path().string());
        for (auto& sec : ini.section_names())
            for (auto& k : ini.keys(sec))
                out.push_back({e.path().filename().string() + " [" + sec + "] " + k,
                               ini.read_string(sec, k, "")});
    }
    return out;
}

// The string literals of the code that hold more than plain ASCII (plain
// ASCII is in every font).
std::vector<Text> code_texts() {
    std::vector<Text> out;
    const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
    for (auto& e : std::filesystem::recursive_directory_iterator(data_dir + "/../src")) {
        auto ext = e.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(e.path());
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            auto first = line.find_first_not_of(" \t");
            if (first != std::string::npos && line.compare(first, 2, "//") == 0) continue;
            for (std::sregex_iterator it(line.begin(), line.end(), literal), end; it != end; ++it) {
                std::string s = (*it)[1];
                bool plain = true;
                for (char c : s) plain &= static_cast<unsigned char>(c) < 0x80;
                if (!plain)
                    out.push_back({e.path().filename().string() + ":" + std::to_string(n), s});
            }
        }
    }
    return out;
}

std::shared_ptr<sdl::Fonts> game_fonts() {
    auto fonts = sdl::shared_fonts(data_dir);
    return fonts->have_text() ? fonts : nullptr;
}

// Each text against each text font: a text may be shown in more than one.
void expect_covered(const std::vector<Text>& texts) {
    auto fonts = game_fonts();
    if (!fonts) GTEST_SKIP() << "the game's fonts are not installed";
    ASSERT_FALSE(texts.empty());
    for (auto& font : text_fonts())
        for (auto& t : texts) {
            std::string missing;
            EXPECT_TRUE(fonts->covers(t.text, font, &missing))
                << font << " has no letters for \"" << missing << "\" in " << t.where;
        }
}

} // namespace

TEST(FontCoverage, EveryDataTextHasItsLettersInEveryTextFont) {
    expect_covered(data_texts());
}

TEST(FontCoverage, EveryTextOfTheCodeHasItsLettersInEveryTextFont) {
    expect_covered(code_texts());
}

TEST(FontCoverage, TitlesDrawAccentedLettersWithTheStandInFace) {
    auto fonts = game_fonts();
    if (!fonts) GTEST_SKIP() << "the game's fonts are not installed";
    TTF_Font* title = fonts->font("fnt_title");
    ASSERT_NE(title, nullptr);
    // The whole title is one surface as wide as the layout measures it, on
    // one line's height, with the accented letter drawn (not left blank).
    for (const char* s : {"Créditos", "Opciones", "¡Año nuevo!", "Ñandú"}) {
        SDL_Surface* surf = fonts->render_lines(s, title, eng::HAlign::left);
        ASSERT_NE(surf, nullptr) << s;
        eng::TextSize m = fonts->measure(s, "fnt_title");
        EXPECT_EQ(double(surf->w), m.w) << s;
        EXPECT_EQ(double(surf->h), m.h) << s;
        SDL_FreeSurface(surf);
    }
    // Where the bold face lacks a letter, the text is as wide as its parts.
    if (fonts->letters_for(title)) {
        double whole = fonts->measure("Cré", "fnt_title").w;
        EXPECT_GT(whole, fonts->measure("Cr", "fnt_title").w);
        std::string missing;
        EXPECT_TRUE(fonts->covers("áéíóúñÁÉÍÓÚÑü¿¡", "fnt_title", &missing)) << missing;
    }
}

TEST(FontCoverage, CodePointsOfUtf8Text) {
    struct Case {
        const char* text;
        std::vector<char32_t> want;
    } cases[] = {
        {"", {}},
        {"Año", {U'A', 0xF1, U'o'}},
        {"¿Sí?", {0xBF, U'S', 0xED, U'?'}},
        {"\xF0\x9F\xA6\x8A", {0x1F98A}},
        {"a\xC3", {U'a', 0xFFFD}},             // cut short
        {"\xA9z", {0xFFFD, U'z'}},             // a lone continuation byte
        {"\xE2\x82x", {0xFFFD, 0xFFFD, U'x'}}, // a broken three-byte letter
    };
    for (auto& c : cases) EXPECT_EQ(sdl::code_points(c.text), c.want) << c.text;
}
