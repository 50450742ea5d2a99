#pragma once

namespace engine {

/// The game's application object: told when launching has finished and when it goes to and
/// from the background. One exists per process.
class Application {
public:
    Application();
    virtual ~Application();
    static Application* getInstance();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    /// Starts the application: calls the launch callback; frames then come from the platform.
    int run();

private:
    static Application* instance_;
};

} // namespace engine
