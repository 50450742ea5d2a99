#pragma once

#include <memory>
#include <string>

/// What the game asks of the device it runs on; the Android shell, the desktop and tests each fill it in.
class PlatformServices {
public:
    virtual ~PlatformServices() = default;
    virtual void vibrate(int milliseconds) = 0;
    /// A named setting (RANKING_SERVER_URL); empty when unset.
    virtual std::string getSetting(const std::string& name) const;

    static PlatformServices* get();
    /// Installs the services (the platform's entry does this before start-up); null restores the default.
    static void set(std::unique_ptr<PlatformServices> services);
};
