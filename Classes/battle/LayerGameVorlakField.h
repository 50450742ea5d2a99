#pragma once

#include "menus/TutorialDelegate.h"

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class LayerColor;
class Node;
class Ref;
class Sprite;
class Touch;
}
class VorlakPlayer;
class VorlakUIManager;
struct RECYCLE_PARTICLE_INFO;

/// The layer the whole battle is drawn on: builds the world and the HUD, routes touches to the
/// controls, runs the scripted moments (map name, READY, fever, boss kill, stage change, results),
/// the battle music, the skill cut-in, the field shakes and the steps it hosts for skills.
class LayerGameVorlakField : public engine::Layer, public TutorialDelegate {
public:
    static constexpr int CUT_IN_MAX = 6;
    static constexpr int LETTER_MAX = 6;
    static constexpr int FEVER_BG_MAX = 2;
    static constexpr int STAR_MAX = 10;
    static constexpr int ITEM_MAX = 5;

    /// Seconds within which a second press of the faced pad half dashes.
    static constexpr double kDashTapSeconds = 0.3;
    static constexpr int kCutInSteps = 15;

    ENGINE_CREATE_FUNC(LayerGameVorlakField)
    ~LayerGameVorlakField() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void draw(engine::Renderer&, const engine::AffineTransform&) override {}

    // Touches: all at once; the single-touch forms exist for one-by-one mode.
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    /// A cancelled finger is lifted: the controls let go of it.
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    // In-battle tutorial hosting (nothing starts one in the running game).
    void progressTutorial() override;
    void stopTutorial() override;
    void touchTutorial(int chapter, int flag) override;
    virtual bool getSkillEvent() const { return skillEvent; }
    virtual void setSkillEvent(bool on) { skillEvent = on; }

    // World and services.
    void initField();
    void clearField();
    void initBackground();
    void initGameWorld();
    void initUI();
    void addPlayer(int heroType, const engine::Point& point);
    /// Hands the hero back to its spawner; without a hero it does nothing.
    void deletePlayer();
    void playerInit();
    VorlakPlayer* getPlayer();
    engine::Point getPlayerPosition();
    engine::Point getPlayerGuardPosition(int i);
    /// Whether consumable item i was spent at battle start; false for an index outside 0-4.
    bool usedItem(int i) const;
    void pauseActionPlayer(bool pause);
    void pauseTimer(bool start);
    /// Whole seconds on stage without the paused ones.
    int getPlayTime() const;
    void setBgUpperColor(const engine::Color3B& color, uint8_t opacity);
    void setBgOffset(float y);
    void changeBg(const std::string& bgName, const std::string& groundName);
    void openMarket();
    void setPositionPlace();

    // Controls.
    void pressedArrowButton(bool left, bool fromMove);
    void pressedActionButton();
    void pressedSkillButton();

    // Music.
    void playBGMusic();
    void playBGMIntro(bool on);
    static const char* worldTrack(int stage);

    // Sequences.
    void showMapName();
    void clearMapName();
    void stageReady();
    void readySnd(engine::Ref* boxed);
    void readyAppeared(engine::Ref* boxed);
    void endReadyAction();
    void feverStart();
    void bonusAppeared(engine::Ref* boxed);
    void endBonusAction();
    void endBonusActionStep(float dt);
    void showFeverText();
    void showFeverEffect();
    void hideFeverText();
    void endHideFeverText();
    void showFerverMap(bool on);
    void feverScheduler(float dt);
    void setFeverFadeout();
    void showKilledText();
    void showKilledEffect();
    void hideKilledText();
    void endHideKilledText();
    void clearStage();
    void endClearState();
    void releaseRightEdge();
    void reachedRightEdge();
    void disappearedPlayer();
    void showMapNameInter(int mapNumber);
    void showParticles(bool on);
    void showResult(bool cleared);
    void successedGame(int choice);
    void popThisScene(engine::Ref* boxedChoice);
    void failedGame();
    /// Pushes the story picture once, at stage index 3; whether it did.
    bool showStoryPicture(int value);

    // Skill cut-in, shakes and hosted steps.
    void initCutIn();
    void cutInFrame(float dt);
    void releaseSkillFocus(engine::Ref* boxed);
    void SpecialSkillFocus(bool on);
    void shakeFiled(int kind);
    void attackShadowScheduler1(float dt);
    void attackShadowScheduler2(float dt);
    bool tutorialProcess(int chapter);

    // Read by the battle and by tests.
    engine::Node* getFieldNode() const { return fieldNode; }
    engine::LayerColor* getTintLayer() const { return tintLayer; }
    engine::LayerColor* getBlackLayer() const { return blackLayer; }
    engine::Node* getBgLayer() const { return bgLayer; }
    engine::Sprite* getBgSprite() const { return bgSprite; }
    engine::Sprite* getGroundSprite() const { return groundSprite; }
    engine::Sprite* getMapNameSprite() const { return mapNameSprite; }
    engine::Sprite* getLetter(int i) const { return (i >= 0 && i < LETTER_MAX) ? letterSprites[i] : nullptr; }
    engine::Sprite* getCutInSprite(int i) const { return (i >= 0 && i < CUT_IN_MAX) ? cutInSprites[i] : nullptr; }
    engine::Sprite* getFeverBg(int i) const { return (i >= 0 && i < FEVER_BG_MAX) ? feverBg[i] : nullptr; }
    engine::Sprite* getStar(int i) const { return (i >= 0 && i < STAR_MAX) ? starSprites[i] : nullptr; }
    engine::Sprite* getGoArrow() const { return goArrow; }
    engine::Sprite* getFeverText() const { return feverText; }
    engine::Sprite* getBossKillBanner() const { return bossKillBanner; }
    RECYCLE_PARTICLE_INFO* getMapParticle() const { return mapParticle; }
    int getCutInStep() const { return cutInStep; }
    bool isCutInRunning() const;
    const std::string& getBgName() const { return bgName; }
    const std::string& getGroundName() const { return groundName; }
    /// The hero on the field, or null once it is gone: never makes one.
    VorlakPlayer* peekPlayer() const { return hero; }
    bool isStoryShown() const { return storyShown; }

    /// The clocks the layer reads; tests put their own in. Wall clock in whole seconds, press
    /// clock monotonic in seconds.
    static void setWallClock(std::function<std::time_t()> clock);
    static void setPressClock(std::function<double()> clock);

private:
    LayerGameVorlakField();
    void spendItems();
    void startCutIn();
    void dropInLetter(engine::Sprite* letter, float delay, int tag, engine::SEL_CallFuncO callback);
    void playLetterSound(float delay, int soundIndex);
    void rescaleToWidth(engine::Sprite* sprite) const;
    void stopFocusLoop();
    static std::time_t wallNow();
    static double pressNow();

    engine::Node* fieldNode = nullptr;  // the composition root's node; not retained here
    VorlakPlayer* hero = nullptr;       // owned by the hero spawner
    engine::Sprite* cutInSprites[CUT_IN_MAX] = {};  // retained
    int cutInStep = 0;
    bool skillEvent = false;
    std::time_t startTime = 0;
    std::time_t pauseStart = 0;
    int pausedSeconds = 0;
    engine::Sprite* letterSprites[LETTER_MAX] = {};  // retained
    double lastArrowTime = 0;
    engine::LayerColor* tintLayer = nullptr;  // retained
    engine::Sprite* bgSprite = nullptr;       // retained
    engine::Sprite* groundSprite = nullptr;   // retained
    engine::Layer* bgLayer = nullptr;         // retained
    std::string bgName, groundName;
    engine::Sprite* feverBg[FEVER_BG_MAX] = {};  // retained
    engine::Sprite* starSprites[STAR_MAX] = {};  // retained
    RECYCLE_PARTICLE_INFO* mapParticle = nullptr;  // owned by the effect sheets
    bool usedItems[ITEM_MAX] = {};
    engine::LayerColor* blackLayer = nullptr;  // retained
    engine::Sprite* mapNameSprite = nullptr;   // retained
    engine::Sprite* goArrow = nullptr;         // retained
    engine::Sprite* feverText = nullptr;       // retained
    engine::Sprite* feverEffect = nullptr;     // retained
    engine::Sprite* bossKillBanner = nullptr;  // retained
    engine::Sprite* killedEffect = nullptr;    // retained

    VorlakUIManager* ui = nullptr;            // retained; registered in the composition root
    engine::Layer* particleLayer = nullptr;   // retained; registered in the composition root
    engine::Layer* coinLabelLayer = nullptr;  // retained; registered in the composition root
    unsigned focusSoundId = 0;
    bool storyShown = false;
};
