#pragma once

#include "Framework/ButtonLayer.h"
#include "Framework/SpriteLayer.h"

#include "engine/base/RefPtr.h"

#include <string>

class LayerKeyInputScore;
class RESTInterface;
struct REST_RESULT;

/// The run-over panel: turns the run into experience, gold and a score, counts them up and posts
/// the score to the ranking (asking for a name first).
class LayerQDResult2 : public ButtonLayer, public SpriteLayer {
public:
    static constexpr unsigned kStopRequest = 88888888;
    static constexpr int kOkButton = 0;
    enum LABEL { LBL_LEVEL = 0, LBL_SCORE = 1, LBL_GOLD = 2, LBL_EXP = 3 };
    static constexpr int kPostStatusText = 0;

    ENGINE_CREATE_FUNC(LayerQDResult2)
    ~LayerQDResult2() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void buttonSelected(int id) override;
    void setThisSpriteLayer() override { _thisLayer = this; }

    void sendScore();
    void popKeyLayer();
    void appeared();
    void showResult(float dt);
    void playRotatingSound();
    void removeThis();
    void onReqAddScoreCompleted(RESTInterface* sender, const REST_RESULT& result);
    /// One odometer step: raises the lowest decimal digit of `shown` that differs from `target`.
    static void incDiffNum(int& shown, int target);
    /// The score body: {"char","country","item","name","score"}.
    static std::string scoreBody(int score);

    int getScore() const { return score; }
    int getTargetExp() const { return targetExp; }
    int getTargetGold() const { return targetGold; }
    bool isClosing() const { return closing; }
    int getPostCount() const { return postCount; }
    /// What the panel says of the score post ("" until it is known).
    const std::string& getPostStatus() const { return postStatus; }
    LayerKeyInputScore* getKeyLayer() const { return keyLayer.get(); }

private:
    LayerQDResult2();
    struct Counter {
        int shown = 0;
        int target = 0;
        LABEL label;
    };

    bool closing = false;
    bool posted = false;
    int score = 0;
    engine::RefPtr<LayerKeyInputScore> keyLayer;
    Counter counters[4] = {{0, 0, LBL_SCORE}, {0, 0, LBL_LEVEL}, {0, 0, LBL_GOLD}, {0, 0, LBL_EXP}};
    int targetExp = 0;
    int targetGold = 0;
    unsigned countSound = 0;
    int postCount = 0;
    std::string postStatus;
    bool paused = false;
};
