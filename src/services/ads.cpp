#include "services/ads.h"

void ads_map_opened(Game&) {}
