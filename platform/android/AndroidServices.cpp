// The game's platform services inside the Android library: vibration goes to the Java shell.

#include "app/PlatformServices.h"
#include "platform/android/PlatformVibrate.h"

namespace {

class AndroidServices : public PlatformServices {
public:
    void vibrate(int milliseconds) override { platformVibrate(milliseconds); }
};

// Installed when the VM loads the library, before the shell's first call.
const bool gInstalled = [] {
    PlatformServices::set(std::make_unique<AndroidServices>());
    return true;
}();

} // namespace
