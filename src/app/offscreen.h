#pragma once
// Installs the driver's screenshot command: the current frame is drawn by the
// real drawing code into an offscreen surface and written as a PNG.
void install_offscreen_screenshots();
