#pragma once
// The information panel of rm_info: the card sheet (picture, name,
// description, what its number means, its status and the chance of it) or
// the hero sheet (picture, name, description, the three skills with their
// costs, and in two views the hero's status or statistics with the critical
// dial). It fades in, and when asked to close fades out and goes straight
// back to the screen that opened it, which resumes as it was left.
#include <string>

#include "cards/card_data.h"
#include "game/game.h"
#include "skills/card_skills_info.h"

class obj_cardinfo : public GameEntity {
  public:
    const char* kind() const override { return "obj_cardinfo"; }
    void create() override;
    void step() override;
    void draw() override;
    bool hit(double, double) const override { return false; }
    void fields(eng::FieldSink& out) const override;

    // Whether the sheet shows the status badge: a status of the seven; on
    // the hero sheet not a theft, which leaves nothing on the hero.
    bool status_badge_shown() const;
    // Width of a skill's cost plate: 192 px x effective cost / base cost.
    double plate_width(int pos) const;

    // Asks the panel to fade out and go back (the back button does).
    void close() { ret = 1; }

    double ret = 0;                   // 1 once closing
    double aph = 0;                   // the whole panel's alpha
    double cicleaph = 2;              // hero sheet view: 2 statistics, 1 status
    double infoaph = 0, infoaph2 = 0; // alphas of the status and statistics views
    double inimg = 0;                 // picture frame of the shown card
    double manareq1a = 15, manareq2a = 15, manareq3a = 15; // base skill costs
    double manareq1 = 15, manareq2 = 15, manareq3 = 15;    // effective costs
    SkillTexts skills;
    std::string effectdescription;
    double lifesum = 0, shieldsum = 0, manasum = 0; // what fills a whole statistics bar
    // The catalogue data of the kind shown (what its number means).
    CardData kinddata;

  private:
    void developer_keys();
    void draw_card_sheet();
    void draw_hero_sheet();
    void draw_skill_row(int pos, double y, double cost, const std::string& text);
    void draw_status_view(double a);
    void draw_stats_view(double a);
    bool hero_sheet() const { return gs().skillsinfo > 0.5; }
    std::string hero_picture_name() const;
    bool left_ = false;
};

// The panel on the current screen, if any.
obj_cardinfo* info_panel(Game& g);
