/*
 * Keeps one replaceable services object in a function-local static, so it exists from the first
 * call, and answers settings from the environment.
 */
#include "app/PlatformServices.h"

#include <cstdlib>

namespace {
// Desktop default: nothing to vibrate; settings come from the environment.
class DefaultServices : public PlatformServices {
public:
    void vibrate(int) override {}
};

std::unique_ptr<PlatformServices>& slot()
{
    static std::unique_ptr<PlatformServices> services = std::make_unique<DefaultServices>();
    return services;
}
} // namespace

std::string PlatformServices::getSetting(const std::string& name) const
{
    const char* v = std::getenv(name.c_str());
    return v ? std::string(v) : std::string();
}

PlatformServices* PlatformServices::get() { return slot().get(); }

void PlatformServices::set(std::unique_ptr<PlatformServices> services)
{
    // The assignment destroys the previous object, so a pointer obtained earlier from get() must
    // not be kept across this call.
    slot() = services ? std::move(services) : std::make_unique<DefaultServices>();
}
