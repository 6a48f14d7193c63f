#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/ini.h"
#include "test_folder.h"

using eng::IniFile;

// Keys that plain INI text cannot hold must be found again byte for byte.
TEST(Ini, AwkwardKeysRoundTrip) {
    const char* keys[] = {
        "In bonus levels even if you die#without completing the cards you will not#have to start "
        "from level 0",
        "Rings generate permanent effects for all games#(only on selected hero) ",
        "You seem to have an effect#here you can see what it causes ",
        "#leading hash",
        ";leading semicolon",
        "[bracket",
        " leading space",
        "quote \" inside",
        "back\\slash",
        "cards to win",
        "multi\nline",
    };
    IniFile f;
    for (const char* k : keys) f.write_real("msj", k, 1);
    f.write_string("data", "hero", "spr_ranger");
    IniFile back = IniFile::parse(f.text());
    for (const char* k : keys) {
        EXPECT_TRUE(back.key_exists("msj", k)) << k;
        EXPECT_EQ(back.read_real("msj", k, 0), 1) << k;
    }
    EXPECT_EQ(back.keys("msj").size(), std::size(keys));
    EXPECT_EQ(back.read_string("data", "hero", ""), "spr_ranger");
}

TEST(Ini, ReadsHandWrittenDataAndDefaults) {
    IniFile f = IniFile::parse("; comment\n[general]\ncards add each level = 2\n"
                               "items percentage=30 \n[spr_x]\nname = \"Wolf  \"\ncaption=abc\n"
                               "garbage line\n[broken\nempty=\n");
    EXPECT_EQ(f.read_real("general", "cards add each level", 0), 2);
    EXPECT_EQ(f.read_real("general", "items percentage", 0), 30);
    EXPECT_EQ(f.read_string("spr_x", "name", ""), "Wolf  ");
    // Text where a number belongs reads as the default.
    EXPECT_EQ(f.read_real("spr_x", "caption", 5), 5);
    EXPECT_EQ(f.read_real("spr_x", "empty", 7), 7);
    EXPECT_EQ(f.read_real("nothing", "here", -3), -3);
    EXPECT_EQ(f.read_string("nothing", "here", "dflt"), "dflt");
}

// Quoted names and values as a hand-edited file may hold them: with and
// without escapes, closed or left open, and with text after the closing quote.
TEST(Ini, QuotedTextReadsAsWritten) {
    struct Case {
        const char* line;
        const char* key;
        const char* value; // nullptr: the line is skipped
    };
    const Case cases[] = {
        {"a=\"plain\"", "a", "plain"},
        {"a=\"\"", "a", ""},
        {"a=\"two\\nlines \\\"q\\\" back\\\\slash\"", "a", "two\nlines \"q\" back\\slash"},
        {"a=\"kept\" then more", "a", "kept"},
        {"a=\"open to the end  ", "a", "open to the end"},
        {"a=\"open \\\" escaped", "a", "open \\\" escaped"},
        {"a=\"ends in a backslash\\", "a", "ends in a backslash\\"},
        {"\"plain key\"=1", "plain key", "1"},
        {"\"k e\\\"y\" = 5", "k e\"y", "5"},
        {"  \"=\\\\\"=x", "=\\", "x"},
        {"\"open key=5", "", nullptr},
        {"\"closed key\" 5", "closed key", nullptr},
    };
    for (const Case& c : cases) {
        IniFile f = IniFile::parse(std::string("[s]\n") + c.line + "\n");
        if (!c.value) {
            EXPECT_TRUE(f.keys("s").empty()) << c.line;
            continue;
        }
        EXPECT_EQ(f.keys("s"), std::vector<std::string>{c.key}) << c.line;
        EXPECT_EQ(f.read_string("s", c.key, "-"), c.value) << c.line;
        // What the writer makes of it reads back the same.
        EXPECT_EQ(IniFile::parse(f.text()).read_string("s", c.key, "-"), c.value) << c.line;
    }
    IniFile sections = IniFile::parse("[\"a]b\"]\nk=1\n[\"c\\\"d\"]\nk=2\n[\"open\nk=3\n");
    EXPECT_EQ(sections.section_names(), (std::vector<std::string>{"a]b", "c\"d"}));
    EXPECT_EQ(sections.read_real("c\"d", "k", 0), 3);
}

// Editors that save UTF-8 may start the text with a byte-order mark.
TEST(Ini, ByteOrderMarkIsNoPartOfTheFirstLine) {
    IniFile f = IniFile::parse("\xEF\xBB\xBF[data]\ncoins=5\n");
    EXPECT_EQ(f.read_real("data", "coins", 0), 5);
    EXPECT_EQ(f.section_names(), std::vector<std::string>{"data"});
    IniFile keys = IniFile::parse("\xEF\xBB\xBFloose=1\n");
    EXPECT_EQ(keys.read_real("", "loose", 0), 1);
    // A key that itself starts with those bytes, written first in a file,
    // is found again.
    IniFile first;
    first.write_real("", "\xEF\xBB\xBFkey", 2);
    EXPECT_EQ(IniFile::parse(first.text()).read_real("", "\xEF\xBB\xBFkey", 0), 2);
}

// Large sections and many sections are found through their tables; deleting
// keeps every other name found, as does reading the text back.
TEST(Ini, ManyKeysAndSectionsStayFoundThroughDeletes) {
    const auto name = [](int s) {
        std::string n = "s";
        n += std::to_string(s);
        return n;
    };
    IniFile f;
    for (int s = 0; s < 40; ++s)
        for (int k = 0; k < (s % 4 == 0 ? 300 : 3); ++k)
            f.write_real(name(s), std::to_string(k), s * 1000 + k);
    for (int k = 0; k < 300; k += 3) f.key_delete("s0", std::to_string(k));
    for (int s = 1; s < 40; s += 5) f.section_delete(name(s));
    f.write_real("s0", "0", -1); // a deleted key comes back at the end
    for (const IniFile& g : {f, IniFile::parse(f.text())}) {
        for (int s = 0; s < 40; ++s) {
            const std::string sec = name(s);
            const bool gone = s % 5 == 1;
            EXPECT_EQ(g.section_exists(sec), !gone) << sec;
            for (int k = 0; k < (s % 4 == 0 ? 300 : 3); ++k) {
                const bool deleted = gone || (s == 0 && k % 3 == 0 && k != 0);
                const double want = s == 0 && k == 0 ? -1 : s * 1000 + k;
                EXPECT_EQ(g.read_real(sec, std::to_string(k), -7), deleted ? -7 : want)
                    << sec << " " << k;
            }
        }
        EXPECT_EQ(g.keys("s0").size(), 201u);
        EXPECT_EQ(g.keys("s0").back(), "0");
    }
}

// A file that is rewritten and pruned for a long time (a profile over a long
// session) keeps exactly what was last written, in order, however often its
// text is reorganised underneath, for longer and shorter values alike.
TEST(Ini, LongChurnKeepsWhatWasLastWritten) {
    using Keys = std::vector<std::pair<std::string, std::string>>;
    std::vector<std::pair<std::string, Keys>> model = {{"a", {}}, {"b", {}}, {"c", {}}};
    IniFile f = IniFile::parse("[a]\nx=1\n[b]\n[c]\ny=\"two\"\n");
    model[0].second = {{"x", "1"}};
    model[2].second = {{"y", "two"}};
    const auto find = [&model](const std::string& sec) {
        return std::find_if(model.begin(), model.end(), [&](auto& s) { return s.first == sec; });
    };
    for (int i = 0; i < 6000; ++i) {
        std::string sec(1, char('a' + i % 4));
        std::string key = "k";
        key += std::to_string(i * 7 % 60);
        auto in = find(sec);
        if (in == model.end() && i % 11 != 0 && i % 997 != 0) {
            model.push_back({sec, {}}); // a write makes the section
            in = model.end() - 1;
        }
        if (in == model.end()) {
            f.key_delete(sec, key);
            f.section_delete(sec);
            continue;
        }
        Keys& keys = in->second;
        auto at = std::find_if(keys.begin(), keys.end(), [&](auto& kv) { return kv.first == key; });
        if (i % 11 == 0) {
            f.key_delete(sec, key);
            if (at != keys.end()) keys.erase(at);
        } else if (i % 997 == 0) {
            f.section_delete(sec);
            model.erase(in);
        } else {
            // Values grow and shrink, so some take the old place and some do not.
            std::string value(std::size_t(i % 37 + (i / 500) * 3), char('a' + i % 26));
            f.write_string(sec, key, value);
            if (at != keys.end())
                at->second = value;
            else
                keys.push_back({key, value});
        }
    }
    for (const IniFile& g : {f, IniFile::parse(f.text())}) {
        std::vector<std::string> names;
        for (auto& [name, keys] : model) {
            names.push_back(name);
            std::vector<std::string> want_keys, want_values;
            for (auto& [k, v] : keys) {
                want_keys.push_back(k);
                want_values.push_back(v);
            }
            EXPECT_EQ(g.keys(name), want_keys) << name;
            EXPECT_EQ(g.values(name), want_values) << name;
        }
        EXPECT_EQ(g.section_names(), names);
    }
    // The text is what a writer makes of the model: numbers plain, strings quoted.
    std::string text;
    for (auto& [name, keys] : model) {
        text += "[" + name + "]\n";
        for (auto& [k, v] : keys) text += k + "=" + (k == "x" ? v : "\"" + v + "\"") + "\n";
    }
    EXPECT_EQ(f.text(), text);
}

TEST(Ini, NumbersRoundTripExactly) {
    const double values[] = {0, 1, -1, 15, 250, 0.05, 1.2, 1e300, -123456789012.0, 0.1 + 0.2};
    IniFile f;
    for (double v : values) f.write_real("n", eng::format_real(v), v);
    IniFile back = IniFile::parse(f.text());
    for (double v : values) EXPECT_EQ(back.read_real("n", eng::format_real(v), 99), v);
    double d;
    for (const char* bad : {"nan", "inf", "-inf", "1e999", "12abc", "", " "})
        EXPECT_FALSE(eng::parse_real(bad, d)) << bad;
}

TEST(Ini, DeleteKeysAndSections) {
    IniFile f;
    f.write_real("items", "ring1", 3);
    f.write_real("items", "ring2", 10);
    f.write_real("other", "NG", 1);
    f.key_delete("items", "ring1");
    EXPECT_FALSE(f.key_exists("items", "ring1"));
    EXPECT_EQ(f.read_real("items", "ring2", 0), 10);
    f.section_delete("other");
    IniFile back = IniFile::parse(f.text());
    EXPECT_FALSE(back.section_exists("other"));
    EXPECT_EQ(back.read_real("items", "ring2", 0), 10);
}

class IniFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = test_folder(std::string("ini_") +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

TEST_F(IniFiles, SaveIsAtomicAndLeavesNoTemporary) {
    std::string p = (dir / "save.ini").string();
    EXPECT_FALSE(eng::file_exists(p));
    IniFile f(p);
    f.write_real("data", "coins", 42);
    ASSERT_TRUE(f.save());
    EXPECT_TRUE(eng::file_exists(p));
    EXPECT_EQ(IniFile(p).read_real("data", "coins", 0), 42);
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(dir)) {
        (void)e;
        ++files;
    }
    EXPECT_EQ(files, 1);
    EXPECT_TRUE(eng::file_delete(p));
    EXPECT_FALSE(eng::file_exists(p));
    EXPECT_FALSE(eng::file_delete(p));
}

TEST_F(IniFiles, UnwritableFolderReportsFailure) {
    IniFile f((dir / "missing" / "x.ini").string());
    f.write_real("a", "b", 1);
    EXPECT_FALSE(f.save());
}

TEST_F(IniFiles, OversizedFileIsReadOnlyUpToTheCap) {
    std::string p = (dir / "big.ini").string();
    std::string text = "[a]\nk=1\n";
    text.append(IniFile::max_file_bytes, 'x');
    ASSERT_TRUE(eng::write_file_atomic(p, text));
    IniFile f(p);
    EXPECT_EQ(f.read_real("a", "k", 0), 1);
}
