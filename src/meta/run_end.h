#pragma once
// The run-end screen's back button rule (see rm_runend.cpp): false while the
// kill counter has not come in yet, else the count is completed and the cover
// to the hero screen created.
class Game;
bool runend_back(Game& g);
