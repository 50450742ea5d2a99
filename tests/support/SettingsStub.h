#pragma once

#include "app/PlatformServices.h"

#include <string>
#include <utility>

/// Platform services whose only setting is RANKING_SERVER_URL, as the platform would give it.
class SettingsStub : public PlatformServices {
public:
    explicit SettingsStub(std::string rankingUrl) : rankingUrl_(std::move(rankingUrl)) {}
    void vibrate(int) override {}
    std::string getSetting(const std::string& name) const override
    {
        return name == "RANKING_SERVER_URL" ? rankingUrl_ : std::string();
    }

private:
    std::string rankingUrl_;
};
