#pragma once

#include "engine/scene/LayerColor.h"

#include <string>

namespace engine {
class Sprite;
class Touch;
}
class CustomLabelBMFont;

/// The result panel of a cleared stage: stage number, play time and coins counting up, then exit,
/// retry and next buttons.
class LayerQDResult : public engine::LayerColor {
public:
    /// Button codes handed to the field layer.
    enum CODE { CODE_EXIT = 0, CODE_RETRY = 1, CODE_NEXT = 2 };
    /// Row tags reported when a row lands.
    enum ROW { ROW_TIME = 0, ROW_GOLD = 1, ROW_SCORE = 2, ROW_NONE = -1 };
    /// Touch priority of the panel.
    static constexpr int kTouchPriority = 1;
    /// The banner plays this long before the rows come.
    static constexpr float kBannerSeconds = 2.0f;
    /// The panel's dim.
    static constexpr int kDimOpacity = 180;

    /// Autoreleased.
    static LayerQDResult* create();
    ~LayerQDResult() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void registerWithTouchDispatcher() override;

    /// The play time in seconds (paused time left out) and the coins of the run.
    void setResult(int seconds, int coins);
    /// The run's score for the score row; 0 unless given.
    void setScore(int score);

    void showClearText();
    void updateContents(float dt);
    void showResultContents();
    /// A row has landed: it starts its own counter.
    void appeardContent(int tag);
    void clickedOk(int code);
    void removeThis();

    /// "59'59\"" style text of a play time.
    static std::string formatTime(int seconds);

    bool onTouchBegan(engine::Touch* touch) override;

    bool isClicked() const { return clicked; }
    bool isFinished() const { return finished; }
    int getShownSeconds() const { return shownSeconds; }
    int getShownCoins() const { return shownCoins; }
    int getShownScore() const { return shownScore; }
    CustomLabelBMFont* getStageLabel() const { return stageLabel; }
    CustomLabelBMFont* getTimeLabel() const { return timeLabel; }
    CustomLabelBMFont* getGoldLabel() const { return goldLabel; }
    CustomLabelBMFont* getScoreLabel() const { return scoreLabel; }
    engine::Sprite* getStageBack() const { return stageBack; }
    engine::Sprite* getRowBack(int row) const { return row >= 0 && row < 4 ? rowBacks[row] : nullptr; }

protected:
    LayerQDResult() = default;

private:
    void writeCounters();

    // Retained; released on destruction.
    engine::Sprite* stageBack = nullptr;
    engine::Sprite* rowBacks[4] = {};
    CustomLabelBMFont* stageLabel = nullptr;
    CustomLabelBMFont* timeLabel = nullptr;
    CustomLabelBMFont* goldLabel = nullptr;
    CustomLabelBMFont* scoreLabel = nullptr;
    engine::Sprite* clearText = nullptr;
    bool timeRunning = false;
    bool goldRunning = false;
    bool scoreRunning = false;
    int targetSeconds = 0;
    int targetCoins = 0;
    int targetScore = 0;
    int shownSeconds = 0;
    int shownCoins = 0;
    int shownScore = 0;
    bool contentsStarted = false;
    bool finished = false;
    bool clicked = false;
};
