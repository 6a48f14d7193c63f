// Texts that name the mouse or a touch are worded for the keys or the pad
// when those were used last, in both languages.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/ini.h"
#include "knowledge/obj_cardsinfogen.h"
#include "level/obj_tutocap.h"
#include "screens/device_words.h"
#include "screens/help_msj.h"
#include "screens/obj_helpmsj.h"
#include "test_game.h"

namespace {

void use(ScriptRunner& r, eng::InputDevice device) {
    std::ostringstream out;
    std::string err;
    if (device == eng::InputDevice::pointer)
        r.run_line("move 5 5", out, err);
    else
        r.run_line(device == eng::InputDevice::pad ? "pad tab" : "key tab", out, err);
}

} // namespace

// Every text that names the pointer has the keyboard's and the pad's words
// in both languages, and none of them names the pointer any more.
TEST(DeviceWords, EveryPointerTextHasKeyAndPadWordsInBothLanguages) {
    auto r = fresh_game("words_content", 4);
    Game& g = r->game();
    const char* wordings[] = {"keys_en", "keys_es", "pad_en", "pad_es"};
    const eng::IniFile& words = g.data_ini("devicewords.ini");
    ASSERT_FALSE(words.section_names().empty());
    for (const std::string& sec : words.section_names())
        for (const char* w : wordings) {
            std::string text = words.read_string(sec, w, "");
            EXPECT_FALSE(text.empty()) << sec << " " << w;
            for (const char* pointer : {"lick", "Tap", "Touch", "Drag", "Toca", "Desliza"})
                EXPECT_EQ(text.find(pointer), std::string::npos) << sec << " " << w;
        }
    // The tutorial's steps that name the pointer (those with a touch wording).
    const eng::IniFile& tut = g.data_ini("tutorial.ini");
    for (const std::string& sec : tut.section_names()) {
        if (!tut.key_exists(sec, "en_touch")) continue;
        for (const char* w : {"en_keys", "es_keys", "en_pad", "es_pad"})
            EXPECT_TRUE(tut.key_exists(sec, w)) << "tutorial step " << sec << " " << w;
    }
}

TEST(DeviceWords, TheWordsFollowTheDeviceAndTheLanguage) {
    auto r = fresh_game("words_device", 4);
    Game& g = r->game();
    const std::string en = "Touch any card to see its information",
                      es = "Toca en cualquier carta#para ver su informacion";
    struct {
        eng::InputDevice device;
        double lang;
        const char* says; // a piece of the text shown
    } cases[] = {
        {eng::InputDevice::pointer, 1, "Touch any card"},
        {eng::InputDevice::pointer, 0, "Toca en cualquier"},
        {eng::InputDevice::keys, 1, "press Enter"},
        {eng::InputDevice::keys, 0, "pulsa Enter"},
        {eng::InputDevice::pad, 1, "press A"},
        {eng::InputDevice::pad, 0, "pulsa A"},
    };
    for (const auto& c : cases) {
        use(*r, c.device);
        g.gs.lang = c.lang;
        EXPECT_NE(device_words(g, en, es).find(c.says), std::string::npos)
            << int(c.device) << " " << c.lang << ": " << device_words(g, en, es);
    }
    // A text with no other wording is shown as given.
    use(*r, eng::InputDevice::keys);
    g.gs.lang = 1;
    EXPECT_EQ(device_words(g, "Every skill costs mana", "x"), "Every skill costs mana");
}

// The bubble shows the keyboard's words, and the profile records the
// message under its own text, so it is not shown again from the mouse.
TEST(DeviceWords, AHelpMessageIsWordedForTheKeysAndRecordedOnce) {
    auto r = fresh_game("words_bubble", 4);
    Game& g = r->game();
    r->frames(2);
    use(*r, eng::InputDevice::keys);
    const std::string en = "Touch any card to see its information";
    help_msj(g, 480, 570, 0, 0, 0, 0, en, "Toca en cualquier carta#para ver su informacion");
    r->frames(5);
    obj_helpmsj* m = g.first<obj_helpmsj>();
    ASSERT_NE(m, nullptr);
    EXPECT_NE(m->text.find("press Enter"), std::string::npos) << m->text;
    EXPECT_TRUE(help_msj_seen(g, en));
}

// The tutorial's steps name the key or the pad's button used last.
TEST(DeviceWords, TutorialHintsNameTheDeviceUsedLast) {
    auto r = fresh_game("words_tutorial", 4);
    Game& g = r->game();
    struct {
        eng::InputDevice device;
        double lang, step;
        const char* says;
    } cases[] = {
        {eng::InputDevice::pointer, 1, 5, "Click a card"},
        {eng::InputDevice::keys, 1, 5, "arrow key"},
        {eng::InputDevice::pad, 0, 5, "cruceta"},
        {eng::InputDevice::keys, 0, 22, "Pulsa 1"},
        {eng::InputDevice::pad, 1, 22, "Press X"},
        {eng::InputDevice::pad, 1, 26, "Back, then A"},
    };
    for (const auto& c : cases) {
        use(*r, c.device);
        g.gs.lang = c.lang;
        std::string hint = tutorial_hint(g, c.step, false);
        EXPECT_NE(hint.find(c.says), std::string::npos) << c.step << ": " << hint;
    }
}
