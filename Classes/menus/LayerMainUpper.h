#pragma once

#include "Framework/ButtonLayer.h"
#include "Framework/SpriteLayer.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Sprite.h"

/// The main menu's upper bar: level, experience gauge, rubies, gold, the two "+" buttons of the
/// currency shop and the free card's ready marker.
class LayerMainUpper : public ButtonLayer, public SpriteLayer {
public:
    ENGINE_CREATE_FUNC(LayerMainUpper)
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void buttonSelected(int tag) override;
    void setThisSpriteLayer() override { _thisLayer = this; }

    void rubyRefreshCheck();
    void initTimer();
    void effectLevelup();
    void chargeHeart() {}
    void setCash(int value);
    void setGold(int value);

    /// One gauge step toward the profile's level and percent: +1 point, wrapping past 99 to the
    /// next level while the shown level is behind; it settles on the target and never wraps at the
    /// top. True when the step showed a level-up.
    static bool stepGauge(int& shownLevel, int& shownPercent, int level, int percent);

    int getShownPercent() const { return shownPercent; }
    int getShownLevel() const { return shownLevel; }
    int getLevelUps() const { return levelUps; }
    bool hasReadyMarker() const { return static_cast<bool>(readyMarker); }

    static bool _expScaleSaved;
    static float _expScaleX;
    static int _expLv;
    static constexpr int kLevelUpTag = 8787;

private:
    LayerMainUpper() = default;
    /// The level-up animation of effect 3; false when its frames cannot be found.
    bool playLevelUpAnimation();
    void removeLevelUpShade();

    engine::RefPtr<engine::Sprite> gauge;
    int shownPercent = 0;
    int shownLevel = 1;
    int levelUps = 0;
    engine::RefPtr<engine::Sprite> readyMarker;
    engine::Size winSize;
};
