#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"

/// The panel that presents a locked hero with its price and sells it for gold.
class LayerBuyCharacter : public engine::LayerColor {
public:
    enum ANSWER { ANSWER_EXIT = 0, ANSWER_BUY = 1 };
    static constexpr int kTouchPriority = -255;
    static constexpr int kCloseActionTag = 7788;
    static constexpr float kSlide = 960;

    ENGINE_CREATE_FUNC(LayerBuyCharacter)
    ~LayerBuyCharacter() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    /// The gold the panel asks for a hero (shown on it, and charged).
    static int priceOf(int hero);
    void loadCharacter(int hero);
    /// Exit closes; buy charges the shown price, unlocks and saves, or is refused without gold.
    void answer(int what);

    int getHero() const { return hero; }
    engine::Sprite* getIllustration() const { return illustration.get(); }
    engine::Node* getContent() const { return content.get(); }
    bool isClosing() const { return closing; }
    static engine::Point exitPoint() { return engine::Point(927, 535); }
    static engine::Point buyPoint() { return engine::Point(690, 200); }

private:
    LayerBuyCharacter() = default;
    void close();

    engine::RefPtr<engine::Sprite> exitImage;
    engine::RefPtr<engine::Sprite> exitPressed;
    engine::RefPtr<engine::Sprite> buyImage;
    engine::RefPtr<engine::Sprite> buyPressed;
    int hero = 0;
    engine::RefPtr<engine::Sprite> illustration;
    engine::RefPtr<engine::Node> content;
    bool closing = false;
};
