// The start screen. Its start-up load comes with the profile files.
#include "game/game.h"

static GameScreen rm_logo_screen("rm_logo", nullptr, nullptr);
