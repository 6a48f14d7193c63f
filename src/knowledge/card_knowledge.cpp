/*
 * Turns card data and the game state into the numbers and texts that explain them: what a card's
 * value and status effect mean, how the bars and the critical dial are filled, and how the
 * collection is grouped and laid out. collection_value() supplies a figure or -1, and value_line()
 * words a figure and answers a negative one with an empty text. Many texts come in English or
 * Spanish, chosen by lang. The state is passed as const and only read.
 */
#include "knowledge/card_knowledge.h"

#include <algorithm>
#include <cmath>

#include "cards/card_data.h"
#include "game/game.h"
#include "game/rounding.h"
#include "level/obj_player.h"
#include "state/game_state.h"

namespace {

bool english(double lang) {
    return lang > 0.5;
}

// A number as the panel writes it: whole numbers without decimals, others
// with one (a burn multiplier of 1.3).
std::string number_text(double v) {
    // Values within 1e-9 of a whole number print as that number, so small floating-point errors
    // add no decimals.
    double r = std::round(v);
    if (std::fabs(v - r) < 1e-9) return std::to_string((long long)r);
    // 1.26 is first rounded to 1.3, which std::to_string writes with six decimals as 1.300000; the
    // erase keeps one digit after the point.
    std::string s = std::to_string(std::round(v * 10) / 10);
    s.erase(s.find('.') + 2);
    return s;
}

std::string moves(double n, double lang) {
    std::string t = number_text(n);
    if (english(lang)) return t + (n == 1 ? " move" : " moves");
    return t + (n == 1 ? " movimiento" : " movimientos");
}

} // namespace

double info_picture_frame(const GameState& s, double card) {
    // The upgrade level picks the frame, held to the range: a maxsword of 6 still shows frame 4.
    if (card == 81) return std::clamp(s.maxsword, 0.0, 4.0);
    if (card == 82) return std::clamp(s.maxaxe, 0.0, 4.0);
    if (card == 69) return std::clamp(s.maxpotion, 0.0, 4.0);
    if (card == 77) return std::clamp(s.maxcshield, 0.0, 3.0);
    return 0;
}

std::string status_description(const std::string& status, double lang) {
    if (status == "poison")
        return "Poisoned:#The hero gets damage with#each move (not with skills)";
    if (status == "burn") return "Burned:#The hero gets more damage#when killing creatures";
    if (status == "freezing") return "Frozen:#The hero can kill and use cards#but can't move";
    if (status == "paralyze") return "Paralyzed:#The hero cant use skills";
    if (status == "confusion")
        return "Confused:#The hero may or may not#move in the desired direction";
    if (status == "blindness") return "Blind:#The hero can't see cards#which are not adjacent";
    if (status == "stole") return "";
    return english(lang) ? "No effect" : "Sin efecto";
}

std::string status_chance_line(double chance, const std::string& status) {
    return number_text(chance) + "% chance of " + status + " effect";
}

std::string status_strength_line(const CardData& c, double lang) {
    const std::string& t = c.typeeffect;
    const bool en = english(lang);
    const std::string d = number_text(c.effectdmg), n = moves(c.effectcount, lang);
    if (t == "poison")
        return en ? "Poison: " + d + " damage each move, for " + n
                  : "Veneno: " + d + " de daño en cada movimiento, durante " + n;
    if (t == "burn")
        return en ? "Burn: blows hit x" + d + " harder, for " + n
                  : "Quemadura: los golpes duelen x" + d + ", durante " + n;
    if (t == "freezing")
        return en ? "Frost: the hero stays in place for " + n
                  : "Hielo: el héroe no se mueve durante " + n;
    if (t == "confusion")
        return en ? "Confusion: steps may go astray for " + n
                  : "Confusión: los pasos pueden desviarse durante " + n;
    if (t == "paralyze")
        return en ? "Paralysis: no skills for " + n : "Parálisis: sin habilidades durante " + n;
    if (t == "blindness")
        return en ? "Blindness: only the cards next to the hero show, for " + n
                  : "Ceguera: solo se ven las cartas junto al héroe, durante " + n;
    if (t == "stole")
        return en ? "Thief: steals " + d + " coins when it strikes"
                  : "Ladrón: roba " + d + " monedas cuando acierta";
    return "";
}

std::string value_line(const CardData& c, double value, double lang) {
    // A negative value means there is nothing to show, which is how collection_value() marks such
    // cards.
    if (value < 0 || c.effect.empty()) return "";
    const bool en = english(lang);
    const std::string v = number_text(value);
    const std::string& e = c.effect;
    if (e == "creature" || e == "mimic")
        return en ? v + ": its health, and the damage#it deals when you fight it"
                  : v + ": su vida, y el daño que#te hace al pelear";
    if (e == "boss")
        return en ? v + ": its health. It cannot be entered:#each tap trades blows with it"
                  : v + ": su vida. No se puede entrar:#cada toque intercambia golpes";
    if (e == "none")
        return en ? v + ": the damage it deals#when you step on it"
                  : v + ": el daño que te hace#al pisarla";
    if (e == "tree")
        return en ? v + ": its strength. It blocks the way#until swords or axes cut it down"
                  : v + ": su resistencia. Bloquea el paso#hasta que espadas o hachas la talen";
    if (e == "bomb")
        return en ? v + ": moves left before it explodes,#hurting everything next to it"
                  : v + ": movimientos antes de explotar,#dañando todo lo que tenga al lado";
    if (e == "heal") return en ? v + ": the health it gives back" : v + ": la vida que recupera";
    if (e == "shield") return en ? v + ": the shield it adds" : v + ": el escudo que añade";
    if (e == "coin") return en ? v + ": the coins it pays" : v + ": las monedas que da";
    if (e == "mana")
        return en ? v + ": the mana it gives#for your skills"
                  : v + ": el maná que da#para tus habilidades";
    if (e == "bonus")
        return en ? "One more item for your bag,#to use from the bottom bar"
                  : "Un objeto más para tu bolsa,#para usar desde la barra inferior";
    if (e == "poison")
        return en ? v + ": poison damage each move,#for 3 moves"
                  : v + ": daño de veneno en cada#movimiento, durante 3";
    if (e == "mistery")
        return en ? "A surprise: it may heal, give mana#or bring a bad status"
                  : "Una sorpresa: puede curar, dar maná#o traer un mal estado";
    // The damage is 13 times the heat, rounded down: heat 3 gives 39. The 1e-9 keeps a product
    // that lands just under a whole number from losing a point.
    if (e == "campfire")
        return en ? v + ": its heat. Stepping in while it burns#hurts " +
                        number_text(std::floor(10 * value * 1.3 + 1e-9)) + " and burns the hero"
                  : v + ": su calor. Pisarla mientras arde#quita " +
                        number_text(std::floor(10 * value * 1.3 + 1e-9)) + " y quema al héroe";
    if (e == "sword")
        return en ? v + ": the damage it deals to one#creature next to it"
                  : v + ": el daño que hace a una#criatura a su lado";
    if (e == "axe")
        return en ? v + ": the damage it deals to two#creatures next to it"
                  : v + ": el daño que hace a dos#criaturas a su lado";
    return "";
}

double collection_value(const GameState& s, const CardData& data) {
    const double card = data.card;
    // Cards 88 and 212 get -1 whatever their effect, so value_line() leaves them without a text.
    if (data.effect.empty() || card == 88 || card == 212) return -1;
    auto upgraded = [&](double level, double event) {
        // Each level adds 5 before the event percentage is applied, so the event raises the
        // upgrade too: caption 10, level 2 and event 50 give 20, then 30.
        const double v = data.caption + 5 * level;
        return round_nearest(v + v * event / 100);
    };
    if (card == 81) return upgraded(s.maxsword, s.swordevent);
    if (card == 82) return upgraded(s.maxaxe, s.axeevent);
    if (card == 77) return upgraded(s.maxcshield, s.shieldevent);
    if (card == 69 || card == 266) return upgraded(s.maxpotion, s.potionevent);
    return data.caption;
}

double StatBar::width(double value) const {
    // 704 is the width at 2.5 times the ceiling: ceiling 100 and value 50 give 140.8. A ceiling of
    // zero or less gives 0, which avoids dividing by zero; values above the full mark are not
    // capped here.
    const double full = 2.5 * ceiling;
    if (full <= 0) return 0;
    return std::max(0.0, 704 * value / full);
}
double StatBar::ring_points() const {
    // Each share is a percentage of base: base 50 and ring 15 give 7.5, rounded to 8.
    return round_nearest(base * ring / 100);
}
double StatBar::upgrade_points() const {
    return round_nearest(base * upgrade / 100);
}
double StatBar::event_points() const {
    return round_nearest(base * event / 100);
}
double StatBar::raised() const {
    // The percentages are summed before one raise, so the separately rounded points need not add
    // up to it: with base 50 and three shares of 5, each rounds 2.5 to 3, making 9, while 15
    // percent is 7.5.
    return raised_maximum(base, ring + upgrade + event);
}

StatBar life_bar(const GameState& s) {
    // Values go in by position, so the order must match StatBar's fields; ring[1], ring[2] and
    // ring[3] serve life, shield and mana.
    return {s.maxlife, s.maxmaxlife, s.ring[1], s.lifeinc, s.lifeevent};
}
StatBar shield_bar(const GameState& s) {
    return {s.maxshield, s.maxmaxshield, s.ring[2], s.shieldinc, s.shieldevent};
}
StatBar mana_bar(const GameState& s) {
    return {s.maxmana, s.maxmaxmana, s.ring[3], s.manainc, s.manaevent};
}

double critical_total(const GameState& s) {
    return s.critical + s.critinc + s.critevent;
}

// The cover shrinks as the chance grows: 0 gives 128, 25 gives 96, and 100 or more gives 0.
double critical_cover(double total) {
    if (total >= 100) return 0;
    // A chance below nothing is shown as nothing: the cover never passes the dial.
    return 1.28 * (100 - std::max(0.0, total));
}

std::string critical_text(double total) {
    // Capped at both ends like the cover, so text and dial agree: 130 reads 100% and -5 reads 0%.
    if (total >= 100) return "100%";
    return number_text(std::max(0.0, total)) + "%";
}

const char* collection_tag(double mode) {
    // The mode is a double compared at halfway points, from the highest down, so it need not be
    // exact: 3 gives puse, 2 gives items and 1 or less gives enemie.
    if (mode > 2.5) return "puse";
    if (mode > 1.5) return "items";
    return "enemie";
}

double collection_colour(double mode) {
    if (mode > 2.5) return 12632256;
    if (mode > 1.5) return 65535;
    return 255;
}

std::string collection_caption(double mode, double lang) {
    const bool en = english(lang);
    if (mode > 2.5) return en ? "Player use" : "De jugador";
    if (mode > 1.5) return "Items";
    return en ? "Creatures" : "Creaturas";
}

std::vector<int> collection_kinds(Game& g, double mode) {
    return g.pictures().tagged(collection_tag(mode));
}

void collection_place(int i, double gen_x, double gen_y, double& x, double& y) {
    // Integer division fills columns of three from the top: i 4 is column 1, row 1, so gen_x + 224
    // and gen_y + 256.
    x = gen_x + 224 * (i / 3);
    y = gen_y + 256 * (i % 3);
}
