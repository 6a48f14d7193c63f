#pragma once
// The screen transition cover: fades the screen out to a colour, changes the
// screen, survives the change and fades the new screen in. On the map screen
// it first shows the act banner the first time an act's map is seen after
// start-up. At most one cover exists; while one does, most taps of the game
// are ignored (their owners check `cover_exists`).
//
// Use:
//   go_to_screen(g, "rm_levels");            // black fade to the map
//   go_to_screen(g, "rm_levels", 65280);     // green fade
//   fade_in_cover(g);                        // fade in without a screen change
#include <functional>
#include <string>

#include "game/game.h"

class obj_golev : public GameEntity {
  public:
    const char* kind() const override { return "obj_golev"; }
    void create() override;
    void step() override;
    void draw_overlay() override;
    void draw() override {}
    void fields(eng::FieldSink& out) const override;
    bool hit(double, double) const override { return false; }

    double golev = 1;              // 1 fading out toward `level`; 0 fading in
    double aph = 0;                // cover opacity, 0 to 1
    std::string level = "rm_logo"; // target screen
    double color = 0;              // cover colour
    double worldcap = 45;          // act banner countdown; the banner shows below 45
    std::string worldname;         // second part of the banner, fixed at creation

    // The whole banner text: "Act 2#The obscure passage#NG+1".
    std::string banner() const;

  private:
    void release_map(double canmv);
};

// Creates a cover that fades out to `colour` and then opens `room`. When a
// cover already exists nothing happens and the existing one is returned.
obj_golev& go_to_screen(Game& g, const std::string& room, eng::Colour colour = eng::c_black);
// Creates a cover that starts opaque and only fades in (the act change does
// this). Returns the existing cover when there is one.
obj_golev& fade_in_cover(Game& g, eng::Colour colour = eng::c_black);
// The cover, if one exists.
obj_golev* cover(Game& g);
bool cover_exists(Game& g);
// True while a cover is fading out (help messages close then).
bool cover_fading_out(Game& g);

// The act name for the banner: act (0..3), cycle and language (1 English, 0 Spanish).
std::string act_banner_name(int world, int ng, int lang);

// Hooks for the map screen, which is built elsewhere. The cover calls
// `map_canmv_hook` every frame it holds the map's nodes and generator still
// (with 0) and once when it lets them go (with 1); unset, it is skipped.
// `help_message_hook` is kept for older callers: it offers a plain one-time
// help message (English, Spanish, x, y) through `help_msj` (screens/help_msj.h),
// which new code calls directly with the message's full layout.
std::function<void(Game&, double canmv)>& map_canmv_hook();
std::function<void(Game&, const std::string& en, const std::string& es, double x, double y)>&
help_message_hook();
// Kind name of the flying coin; a fade-out waits while one exists.
inline constexpr const char* flying_coin_kind = "obj_vfx_coin";
