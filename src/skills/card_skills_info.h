#pragma once
// The descriptions of a hero's three skills, as the information panel shows them.
#include <string>

class Game;

struct SkillTexts {
    std::string skill1, skill2, skill3;
};

// Sets self's three texts for the hero whose card number is in `info`, in the
// language of `lang`; a card that is no hero gets three empty texts.
void card_skills_info(Game& g, SkillTexts& self);
