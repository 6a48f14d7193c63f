/*
 * Asks for a rating only while `opinion` is 1. The answer callback moves it to 0 or 2, so neither
 * answer lets the question through again until something sets it back to 1.
 */
#include "services/rating_prompt.h"
#include <cmath>

#include "screens/obj_dialog.h"
#include "services/ads.h"
#include "state/profile.h"

void ask_rating(Game& g) {
    GameState& s = g.gs;
    if (s.options > 0.5 || s.level <= 2 || std::abs(s.opinion - 1) > 1e-9) return;
    if (!g.device().online() || g.exists<obj_dialog>()) return;
    ask_question(g, "Do you want to rate the game on google play?",
                 "Quieres calificar el juego en google play?", [](Game& g, bool yes) {
                     if (yes) {
                         g.gs.opinion = 0;
                         const std::string& page = g.ad_settings().store;
                         if (!page.empty()) g.device().open_url(page);
                     } else {
                         g.gs.opinion = 2; // asked again after the next start
                     }
                     // Both answers are saved, even when no store page is set.
                     scr_savegame(g);
                 });
}
