#pragma once

/// The initialisation entry the platform calls on its GL thread with the surface size in pixels:
/// the first call starts the game; later calls (a recreated GL context) reload what the GPU lost.
void vorlakInit(int width, int height);

/// Ends the game and frees the engine (desktop shutdown and tests).
void vorlakShutdown();

/// Whether the game has been started by vorlakInit.
bool vorlakStarted();
