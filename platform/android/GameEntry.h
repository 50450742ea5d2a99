#pragma once

/// Provided by the game: the initialisation entry, called on the GL thread with the surface size
/// in pixels. The first call starts the game; later calls (a recreated GL context) reload shaders
/// and textures and post "event_come_to_foreground".
void vorlakInit(int width, int height);
