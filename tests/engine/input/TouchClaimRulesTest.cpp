// A claimed touch follows its claimer: through re-registration and into a scene change.
#include "UiTestFixture.h"

#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/TransitionFade.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

/// A one-by-one layer that claims every touch and writes each phase it hears.
class ClaimingLayer : public Layer {
public:
    static ClaimingLayer* create(std::vector<std::string>* log)
    {
        auto* l = new ClaimingLayer();
        l->init();
        // The log pointer has to be in place before the layer goes on stage, because every touch
        // handler writes through it without a check.
        l->log_ = log;
        l->setTouchMode(TouchMode::OneByOne);
        l->setTouchEnabled(true);
        l->autorelease();
        return l;
    }
    bool onTouchBegan(Touch*) override
    {
        log_->push_back("began");
        // The hook runs before the claim is returned, so a change made here reaches the dispatcher
        // while it is still delivering this very touch.
        if (inBegan) inBegan(this);
        return true;
    }
    void onTouchMoved(Touch*) override { log_->push_back("moved"); }
    void onTouchEnded(Touch*) override { log_->push_back("ended"); }
    void onTouchCancelled(Touch*) override { log_->push_back("cancelled"); }
    std::function<void(ClaimingLayer*)> inBegan;

private:
    std::vector<std::string>* log_ = nullptr;
};

class TouchClaimRulesTest : public UiTest {};

// Rule: changing a layer's priority or swallowing, even inside its own began, keeps its claims.
TEST_F(TouchClaimRulesTest, ClaimFollowsALayerThatRegistersAgain)
{
    struct Case {
        const char* name;
        std::function<void(ClaimingLayer*)> change;
    };
    // Both changes work from the current value, a shift by 7 and a flip, so neither can turn out
    // to be a no-op whatever the defaults are.
    const Case cases[] = {
        {"priority", [](ClaimingLayer* l) { l->setTouchPriority(l->getTouchPriority() - 7); }},
        {"swallowing", [](ClaimingLayer* l) { l->setSwallowsTouches(!l->isSwallowsTouches()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // True makes the change from within began, false makes it between began and moved; the log
        // must look the same both ways.
        for (bool inside : {true, false}) {
            std::vector<std::string> log;
            ClaimingLayer* layer = ClaimingLayer::create(&log);
            scene_->addChild(layer);
            if (inside) layer->inBegan = c.change;
            began(1, Point(5, 5));
            if (!inside) c.change(layer);
            moved(1, Point(6, 5));
            ended(1, Point(6, 5));
            EXPECT_EQ(log, (std::vector<std::string>{"began", "moved", "ended"})) << (inside ? "inside began" : "after");
            // The layer keeps a pointer to this round's log, so it leaves the stage before that
            // log goes out of scope.
            layer->removeFromParent();
        }
    }
}

// Rule: when a transition starts, every claimed touch is cancelled; nothing begins or moves until
// it ends.
TEST_F(TouchClaimRulesTest, TransitionCancelsClaimsAndHoldsTouchesUntilItEnds)
{
    std::vector<std::string> log;
    Scene* next = Scene::create();
    ClaimingLayer* layer = ClaimingLayer::create(&log);
    next->addChild(layer);
    // Both layers write to the same log, so a touch reaching either scene would show up in it.
    ClaimingLayer* old = ClaimingLayer::create(&log);
    scene_->addChild(old);
    began(1, Point(5, 5));
    Director::getInstance()->replaceScene(TransitionFade::create(0.5f, next));
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"began", "cancelled"}));
    moved(1, Point(7, 7));
    ended(1, Point(7, 7));
    began(2, Point(5, 5));
    moved(2, Point(7, 7));
    ended(2, Point(7, 7));
    // Still two entries: neither the rest of touch 1 nor the whole of touch 2 reached a layer.
    EXPECT_EQ(log.size(), 2u);
    // The fade takes 0.5 seconds; the assertion below makes sure these frames carried it to its
    // end before touch 3 is sent.
    step(40);
    ASSERT_FALSE(Director::getInstance()->isInTransition());
    began(3, Point(5, 5));
    ended(3, Point(5, 5));
    EXPECT_EQ(log, (std::vector<std::string>{"began", "cancelled", "began", "ended"}));
}

} // namespace
