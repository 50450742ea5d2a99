#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"

#include <vector>

/// The prologue's timeline: each step is started by the end of the one before (an action, a delay
/// or a per-frame schedule), ending in the title scene.
class LayerProlog : public engine::LayerColor {
public:
    ENGINE_CREATE_FUNC(LayerProlog)
    bool init() override;
    void onEnter() override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;

    void gameGradeEnd();
    void showCompanyLogo();
    void showProjectLogo();
    void endLogo();
    void showText(int page);
    void endText();
    void fadeVolume(float dt);
    void scene1();
    void shakeScene(float dt);
    void scene2();
    void scene3();
    void showText2(int page);
    void endText2();
    void shakeScene2(float dt);
    void shakeScene3(float dt);
    void endProlog();
    void gameStart();
    /// Vertical shake; the length of a new shake, or 0 while one with the tag still runs.
    float shakeNode(engine::Node* node, int tag);
    /// Horizontal jitter; the same answer as shakeNode.
    float shakeNode2(engine::Node* node, int tag);

    int getPageCounter() const { return pageCounter; }
    int getShakeCounter() const { return shakeCounter; }
    bool isSkipShown() const { return static_cast<bool>(skipSign); }
    bool hasStarted() const { return gameStarted; }
    float getFadeTotal() const { return fadeTotal; }
    engine::Sprite* getTextSprite() const { return textSprite.get(); }

private:
    LayerProlog() = default;
    float runShake(engine::Node* node, int tag, const std::vector<engine::Point>& offsets, float step);
    void removeSprite(engine::RefPtr<engine::Sprite>& sprite);

    engine::Size winSize;
    int pageCounter = 0;
    engine::RefPtr<engine::Sprite> textSprite;
    engine::RefPtr<engine::Sprite> background;
    engine::RefPtr<engine::Sprite> curtainLeft;
    engine::RefPtr<engine::Sprite> curtainRight;
    int shakeCounter = 0;
    engine::RefPtr<engine::Sprite> figureShaq;
    engine::RefPtr<engine::Sprite> figureMidol;
    engine::RefPtr<engine::Sprite> logo;
    float fadeTotal = 0;
    engine::RefPtr<engine::Sprite> skipSign;
    bool started = false;
    bool skipStory = false;
    engine::RefPtr<engine::LayerColor> ratingLayer;
    engine::RefPtr<engine::Sprite> caption;
    bool gameStarted = false;
};
