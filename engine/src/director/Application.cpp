/*
 * Keeps the one application object reachable and turns the result of its launch callback into an
 * exit code, 0 for success and 1 for failure.
 */
#include "engine/director/Application.h"

#include "engine/base/Macros.h"

namespace engine {

Application* Application::instance_ = nullptr;

Application::Application()
{
    ENGINE_ASSERT(instance_ == nullptr, "one application per process");
    instance_ = this;
}

Application::~Application()
{
    if (instance_ == this) instance_ = nullptr;
}

Application* Application::getInstance() { return instance_; }

int Application::run()
{
    return applicationDidFinishLaunching() ? 0 : 1;
}

} // namespace engine
