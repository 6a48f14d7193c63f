#pragma once
// Advertising. The desktop has no ad network, so these do nothing there.
class Game;

// The map screen opened (not from the options, past the first two levels):
// the banner and the interstitial ads of the map are created.
void ads_map_opened(Game& g);
