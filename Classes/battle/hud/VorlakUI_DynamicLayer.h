#pragma once

#include "battle/hud/VorlakUI_LayerBase.h"
#include "core/HeroGaugeListener.h"

#include "engine/base/Geometry.h"

#include <vector>

namespace engine {
class Sprite;
}
class CustomLabelBMFont;
class FeverCollector;
class PlayerCombo;
class SimpleProgressB;
class VorlakItemCard;
class VorlakUI_DynamicLayer_EventHandler;

/// The HUD's changing parts: hero HP and SP gauges, the remains gauge of the phase's kill quota with
/// the next-icon, the coin counter, the combo widget and the kills that feed it, the fever card
/// slots with the flight of a picked-up card, the boss warning, the meteor casting circle and buffs.
class VorlakUI_DynamicLayer : public VorlakUI_LayerBase, public HeroGaugeListener {
public:
    VorlakUI_DynamicLayer();
    ~VorlakUI_DynamicLayer() override;

    void initLayer() override;
    /// Empties the fever card slots.
    void endGame() override;

    virtual PlayerCombo* getCombo() const { return combo; }
    virtual SimpleProgressB* getHpProgressbar() const { return hpProgressbar; }
    virtual SimpleProgressB* getMpProgressbar() const { return mpProgressbar; }
    virtual SimpleProgressB* getRemainProgressbar() const { return remainProgressbar; }
    /// The coin count shown now.
    virtual int getTargetCoin() const { return targetCoin; }
    virtual void setTargetCoin(int coins) { targetCoin = coins; }
    /// Kills still needed in the phase.
    virtual int getRemainsValue() const { return remainsValue; }
    virtual void setRemainsValue(int value) { remainsValue = value; }
    int getRemainsTotal() const { return remainsTotal; }

    /// Every battle frame (and every frame while the in-battle shop is open): the coin counter
    /// rolls one coin toward the battle manager's count, the gauges animate, the combo window
    /// drains unless the shop holds the battle.
    void updateFrame(float dt);
    /// One kill, whatever `n`: combo and remains.
    void addKillCount(int n);
    /// Shows `coins` at once.
    void setCoin(int coins);
    /// A phase's kill quota; kind 0 shows the card icon next, 1 the boss icon.
    void setRamains(int kind, int total);
    void decRemains();
    void setRemainsVisible(bool visible);
    void bossAlert();
    /// A picked-up card flies to a random slot and lands in the fever collector.
    void addBonudCard(VorlakItemCard* card);
    void feverStart();
    void feverEnd();
    void showMidolCasting(const engine::Point& point, bool show);
    void addBuf(int kind);
    void subBuf(int kind);
    void showStrike(int count);
    void checkStrike();
    /// Freezes (true) or releases the combo widget.
    void pause(bool paused);

    /// The hero's HP gauge; a loss plays the HP-loss particle at the gauge's new end.
    void setHpGauge(float fraction, bool loss) override;
    void setSpGauge(float fraction) override;

    FeverCollector* getFeverCollector() const { return feverCollector; }
    CustomLabelBMFont* getCoinLabel() const { return coinLabel; }
    engine::Sprite* getRemainBack() const { return remainBack; }
    engine::Sprite* getNextIcon() const { return nextIcon; }
    engine::Sprite* getCastingCircle() const { return castingCircle; }
    engine::Sprite* getCastingReady() const { return castingReady; }
    const std::vector<engine::Sprite*>& getBuffs() const { return buffs; }
    VorlakUI_DynamicLayer_EventHandler* getEventHandler() const { return eventHandler; }

    /// Where the HP-loss particle plays for a gauge at `fraction`, in HUD coordinates.
    engine::Point hpLossPoint(float fraction) const;

    /// The boss warning's tag on the HUD layer.
    static constexpr int kBossAlertTag = 0x424F;
    /// The strike banner's tag on the HUD layer.
    static constexpr int kStrikeTag = 0x5354;
    /// The number's tag on the strike banner.
    static constexpr int kStrikeNumberTag = 1000;

private:
    void removeCasting();

    // Owned: every pointer below holds one reference and is taken off the HUD on destruction.
    PlayerCombo* combo = nullptr;
    SimpleProgressB* hpProgressbar = nullptr;
    SimpleProgressB* mpProgressbar = nullptr;
    SimpleProgressB* remainProgressbar = nullptr;
    CustomLabelBMFont* coinLabel = nullptr;
    VorlakUI_DynamicLayer_EventHandler* eventHandler = nullptr;
    std::vector<engine::Sprite*> buffs;
    engine::Sprite* castingReady = nullptr;
    engine::Sprite* castingCircle = nullptr;
    FeverCollector* feverCollector = nullptr;
    engine::Sprite* remainBack = nullptr;
    engine::Sprite* nextIcon = nullptr;
    int targetCoin = 0;
    int remainsValue = 0;
    int remainsTotal = 0;
};
