#include "state/game_state.h"

GameState::GameState() {
    buy[36] = 1;
    hero[0] = "spr_warrior";
    item[1] = 3;
    for (int i = 1; i <= 3; ++i) lastcard[i] = 1;
}
