#pragma once

#include "engine/director/Application.h"

/// The game's application object: runs the start-up sequence and follows the app to and from the background.
class GameApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
