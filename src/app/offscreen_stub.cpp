#include "app/offscreen.h"

// Replaced by the SDL offscreen renderer once the window platform exists.
void install_offscreen_screenshots() {}
