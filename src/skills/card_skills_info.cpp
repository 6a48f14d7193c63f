/*
 * Looks up the descriptions of one hero's three skills in a fixed table of English and Spanish
 * texts. The card number in `info` is turned into a SkillHero, which picks the row, and `lang`
 * picks the language; the texts are then copied into the caller's strings. Nothing is remembered
 * between calls, so the caller has to ask again after either value changes.
 */
#include "skills/card_skills_info.h"

#include "game/game.h"
#include "skills/skill_costs.h"

namespace {

// One description in both languages. Its figures are plain text with no tie to the numbers the
// skills use: the wizard's third reads 5 to 30 while wizard_fire_ring rolls from 10 to 30, so a
// change of damage there does not show here.
struct SkillText {
    const char* en;
    const char* es;
};

// By hero (warrior, assassin, ranger, wizard, heavy, master), then skill.
// The texts are the game's own, odd spellings and old figures included.
const SkillText texts[6][3] = {
    {{"Deals a damage at half of the health of the#selected adjacent creature#(Max Damage of 20)",
      "Quita la mitad de la vida al enemigo#adyacente seleccionado#(Máximo daño: 20)"},
     {"Deals a damage of the half of the current#player health to the selected creature#(Max "
      "Damage of 35)",
      "Hace un daño equivalente a la mitad de#la vida actual del héroe a un#enemigo adyacente "
      "seleccionado#(Maximo daño: 35)"},
     {"Lunge that attacks all enemies#in a line with 15 damage",
      "Estocada que ataca con un daño de 15#a todos los enemigos en una fila"}},
    {{"Make you able to kill an adjacent#creature by suffering only half # of the normal damage",
      "Te permite matar una creatura adyacente#sufriendo solo la mitad del daño"},
     {"Make you able to change places with#an adyacent card",
      "Te permite cambiar de lugares#con una carta adyacente "},
     {"Uses all the mana and transform it into#damage to the selected adjacent creature",
      "Gasta todo el mana y lo convierte en daño#hacia un enemigo adyacente seleccionado"}},
    {{"Create an arrow burst and#deals a damage of 5 to all # the adjacent creatures",
      "Crea una ráfaga de flechas que causa#5 de daño a cada creatura adyacente"},
     {"Deals a damage of 20 to a#selected creature in any distance",
      "Hace un daño de 20 a una creatura#seleccionada a cualquier distancia "},
     {"Create an arrow rain and#deals a damage of 5 to all # the creatures in the game",
      "Crea una lluvia de flechas que causa#5 de daño a cada creatura del juego"}},
    {{"Deals a damage between 10 and 20 to#the selected adjacent creature.#then heals with the "
      "half of this damage",
      "Hace un daño entre 10 y 20 a la#creatura adyacente seleccionada,#luego se cura con la "
      "mitad de ese daño"},
     {"Exchange the selected adjacent card#without any effect # (The card don't counts)",
      "Cambia una carta adyacente seleccionada#sin ningún efecto (La carta no cuenta)"},
     {"Deals a damage between 5 and 30#to all the adjacent creatures",
      "Hace un daño entre 5 y 30 a#todas las creaturas adyacentes"}},
    {{"Forge a sield of 10", "Forja un escudo de 10"},
     {"Exchange all the mana for shield#(Max shield 50)",
      "Cambia todo el mana por escudo#(máximo escudo: 50)"},
     {"Fill the shield to max but reduces#the current health to half#(Max shield of 100)",
      "Llena el escudo al máximo pero#reduce la vida actual a la mitad#(máximo escudo: 100)"}},
    {{"Make you able to use a sword#or axe in the distance",
      "Te permite usar un hacha o espada a distancia"},
     {"Spends all the mana and heals#with the half of it#(Max health of 30)",
      "Gasta todo el mana y convierte#la mitad en salud (maxima salud: 30)"},
     {"Exchanges all the creature#cards in the current game",
      "Cambia todas las creaturas del juego actual"}},
};

} // namespace

void card_skills_info(Game& g, SkillTexts& self) {
    SkillHero h = skill_hero_of_card(g.gs.info);
    if (h == SkillHero::none) {
        // Clears all three, so the texts of a hero looked at before do not stay behind.
        self = SkillTexts{};
        return;
    }
    // Relies on SkillHero counting from warrior as 1 to master as 6, in the table's row order:
    // warrior reads row 0, master row 5. A new hero needs its row at the matching place, and
    // `none` has to be turned away before this.
    const auto& row = texts[int(h) - 1];
    // Any value up to 0.5 selects Spanish, so there is no third case.
    bool en = g.gs.lang > 0.5;
    self.skill1 = en ? row[0].en : row[0].es;
    self.skill2 = en ? row[1].en : row[1].es;
    self.skill3 = en ? row[2].en : row[2].es;
}
