/*
 * Drives a button layer through the real touch dispatcher and checks which presses count as
 * selections. Buttons records the ids and flip calls it receives, and make() puts one with two
 * buttons into the running scene. Touch sequences are written as lists of steps that run() sends
 * one at a time, while frames are stepped separately for scaling, flipping and deferred releases.
 * Other tests follow reference counts and the number of live layers when a layer is removed,
 * closes itself, or owns another.
 */
#include "EngineFixture.h"

#include "Framework/ButtonLayer.h"

#include "engine/base/Value.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Counts layers between constructor and destructor. Since releases can be deferred, tests step a
// frame or more before expecting zero.
int gLiveButtons = 0;

/// A screen on the button registry that notes what it is told.
class Buttons : public ButtonLayer {
public:
    static Buttons* create()
    {
        auto* b = new Buttons();
        b->initWithColor(Color4B(0, 0, 0, 0), 1136, 640);
        b->setTouchMode(TouchMode::OneByOne);
        b->setTouchEnabled(true);
        b->autorelease();
        return b;
    }
    ~Buttons() override { --gLiveButtons; }
    // The id is noted before the hook runs, because the hook may close this very layer.
    void buttonSelected(int id) override
    {
        selected.push_back(id);
        if (onSelect) onSelect(*this);
    }
    void flipNormal(Ref* object) override
    {
        auto* n = dynamic_cast<Integer*>(object);
        // A null or an object of another type is noted as -999, which matches no button id used
        // here, so a wrong argument shows up in the comparison.
        flips.push_back(n ? n->getValue() : -999);
    }
    std::vector<int> selected;
    std::vector<int> flips;
    std::function<void(Buttons&)> onSelect;

private:
    Buttons() { ++gLiveButtons; }
};

// bt_yes_default.png is 180 x 80: button 1 spans x 210..390, y 260..340.
const Point kIn(300, 300);
// Still on the image, 5 short of its right edge at 390.
const Point kEdgeIn(385, 300);
const Point kOut(600, 300);
// Doubling the 180 width about the centre gives x 120 to 480, so 420 falls between the image's
// edge at 390 and the spread edge.
const Point kJustOutside(420, 300);  // inside the doubled area, outside the image
const Point kSecond(700, 300);       // button 2

// Do sends no touch: it runs the step's action on the layer between touches.
enum class Kind { Began, Moved, Ended, Cancelled, Do };
// The finger number identifies the touch, which lets a sequence mix two fingers. An action is
// required for Do and ignored for the other kinds.
struct Step {
    Kind kind;
    int finger = 0;
    Point at;
    std::function<void(Buttons&)> action = nullptr;
};

// An empty setup means the two standard buttons are used as they are. The last field tells whether
// a press is still held once the steps are done.
struct Case {
    const char* name;
    std::function<void(Buttons&)> setup;
    std::vector<Step> steps;
    std::vector<int> selected;
    bool pressingAfter;
};

class ButtonLayerTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        runEmptyScene();
        gLiveButtons = 0;
    }
    // The scene holds the layer and the caller borrows the pointer, so it must not be used after
    // the layer has been removed and a frame stepped.
    Buttons* make()
    {
        Buttons* b = Buttons::create();
        b->addBtn("bt_yes_default.png", "bt_yes_touch.png", kIn, 1, 0, 0);
        b->addBtn("bt_no_default.png", "bt_no_touch.png", kSecond, 2, 0, 0);
        Director::getInstance()->getRunningScene()->addChild(b);
        return b;
    }
    // Sends one touch point per event, which means two fingers reach the dispatcher as separate
    // calls and never in one batch.
    void run(Buttons& b, const Step& s)
    {
        TouchDispatcher* d = Director::getInstance()->getTouchDispatcher();
        std::vector<TouchPoint> pts{{s.finger, s.at}};
        switch (s.kind) {
        case Kind::Began: d->touchesBegan(pts); break;
        case Kind::Moved: d->touchesMoved(pts); break;
        case Kind::Ended: d->touchesEnded(pts); break;
        case Kind::Cancelled: d->touchesCancelled(pts); break;
        case Kind::Do: s.action(b); break;
        }
    }
};

// A selection needs a press on a visible button and a release on the image by the same finger.
// Moving out and back in still counts, while a cancel or the removal of the button ends the press
// without one.
TEST_F(ButtonLayerTest, TouchSequencesSelectOnlyCompletedPresses)
{
    auto hide1 = [](Buttons& b) { b.setBtnVisible(1, false); };
    auto readd1 = [](Buttons& b) { b.addBtn("bt_yes_default.png", "bt_yes_touch.png", kIn, 1, 0, 0); };
    const std::vector<Case> cases = {
        {"press and release inside", nullptr, {{Kind::Began, 0, kIn}, {Kind::Ended, 0, kEdgeIn}}, {1}, false},
        {"press, move out, release outside",
         nullptr,
         {{Kind::Began, 0, kIn}, {Kind::Moved, 0, kOut}, {Kind::Ended, 0, kOut}},
         {},
         false},
        {"move out and back in", nullptr,
         {{Kind::Began, 0, kIn}, {Kind::Moved, 0, kOut}, {Kind::Moved, 0, kIn}, {Kind::Ended, 0, kIn}}, {1}, false},
        {"cancelled press releases without selecting, next press works",
         nullptr,
         {{Kind::Began, 0, kIn}, {Kind::Cancelled, 0, kIn}, {Kind::Began, 1, kSecond}, {Kind::Ended, 1, kSecond}},
         {2},
         false},
        {"second finger cannot release the press",
         nullptr,
         {{Kind::Began, 0, kIn}, {Kind::Began, 1, kSecond}, {Kind::Ended, 1, kSecond}},
         {},
         true},
        {"second finger on the same button, then the first releases",
         nullptr,
         {{Kind::Began, 0, kIn}, {Kind::Began, 1, kIn}, {Kind::Ended, 1, kIn}, {Kind::Ended, 0, kIn}},
         {1},
         false},
        {"hidden button is never pressed", hide1, {{Kind::Began, 0, kIn}, {Kind::Ended, 0, kIn}}, {}, false},
        {"spread area presses but the release needs the image", [](Buttons& b) { b.setSpreadRate(1, 2.0f); },
         {{Kind::Began, 0, kJustOutside}, {Kind::Ended, 0, kJustOutside}}, {}, false},
        {"without spread the same spot misses", nullptr, {{Kind::Began, 0, kJustOutside}, {Kind::Ended, 0, kIn}}, {},
         false},
        {"remove-all while pressed ends the press; a re-added id works",
         nullptr,
         {{Kind::Began, 0, kIn},
          {Kind::Do, 0, {}, [](Buttons& b) { b.removeBtnAll(); }},
          {Kind::Ended, 0, kIn},
          {Kind::Do, 0, {}, readd1},
          {Kind::Began, 2, kIn},
          {Kind::Ended, 2, kIn}},
         {1},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new layer for each case keeps recorded ids and button states from carrying over.
        Buttons* b = make();
        if (c.setup) c.setup(*b);
        for (const Step& s : c.steps) run(*b, s);
        EXPECT_EQ(b->selected, c.selected);
        EXPECT_EQ(b->isPressing(), c.pressingAfter);
        if (ButtonLayerBtn* btn = b->getBtn(1)) {
            // The look follows the press: pressed shows only the selected sprite.
            const bool pressed1 = c.pressingAfter && b->getPressedId() == 1;
            EXPECT_EQ(btn->selectedSprite->isVisible(), pressed1);
            if (pressed1) {
                EXPECT_FALSE(btn->normalSprite->isVisible());
            }
        }
        // End any press left over so the next case starts clean.
        if (b->isPressing()) run(*b, {Kind::Cancelled, 0, kOut});
        // Removing the layer and stepping a frame destroys it, which the live count after the loop
        // relies on.
        b->removeFromParentAndCleanup(true);
        stepFrames(1);
    }
    EXPECT_EQ(gLiveButtons, 0);
}

TEST_F(ButtonLayerTest, PressedLookScalesUpAndReleaseRestoresIt)
{
    Buttons* b = make();
    ButtonLayerBtn* btn = b->getBtn(1);
    run(*b, {Kind::Began, 0, kIn});
    EXPECT_FALSE(btn->normalSprite->isVisible());
    EXPECT_TRUE(btn->selectedSprite->isVisible());
    // Ten frames, a sixth of a second, give the scaling time to reach its end value before it is
    // compared. The release is given the same time to return to 1.0.
    stepFrames(10);
    EXPECT_NEAR(btn->selectedSprite->getScale(), 1.05f, 1e-3);
    run(*b, {Kind::Cancelled, 0, kIn});
    EXPECT_TRUE(btn->normalSprite->isVisible());
    EXPECT_FALSE(btn->selectedSprite->isVisible());
    stepFrames(10);
    EXPECT_NEAR(btn->normalSprite->getScale(), 1.0f, 1e-3);
    EXPECT_TRUE(b->selected.empty());
}

TEST_F(ButtonLayerTest, OverlappingButtonsLowerIdWinsAndRegistryCalls)
{
    Buttons* b = make();
    // Placed on the same spot as button 1 and registered after it, yet the press goes to id 0. The
    // sprite's tag then shows the id, and its z order the last argument.
    b->addBtn("bt_no_default.png", "bt_no_touch.png", kIn, 0, 1, 3);
    run(*b, {Kind::Began, 0, kIn});
    run(*b, {Kind::Ended, 0, kIn});
    EXPECT_EQ(b->selected, std::vector<int>{0});
    EXPECT_GT(b->getBtn(0)->normalSprite->numberOfRunningActions(), 0u);  // the idle pulse runs
    EXPECT_EQ(b->getBtn(0)->normalSprite->getTag(), 0);
    EXPECT_EQ(b->getBtn(0)->normalSprite->getZOrder(), 3);

    // Starts from a value no button has, so the first call must really write it. The lookup of an
    // unknown id then has to leave the result of the first.
    Point p(-1, -1);
    b->getBtnPosition(2, p);
    EXPECT_EQ(p, kSecond);
    b->getBtnPosition(99, p);  // unknown id: unchanged
    EXPECT_EQ(p, kSecond);

    Sprite* n = Sprite::create("dot.png");
    n->setTag(7);
    // The null second node means that only the normal sprite gets a child, which is why the
    // selected sprite still has none at the end.
    b->addBtnChildNode(n, nullptr, Point(5, 5), 2);
    EXPECT_EQ(b->getBtn(2)->normalSprite->getChildByTag(7), n);
    Sprite* m = Sprite::create("loading.png");
    m->setTag(7);
    // The new node carries the same tag 7 and takes the old one's place, so the count stays at 1.
    // The plain add that follows brings it to 2.
    b->changeBtnChildNode(m, nullptr, 2);
    EXPECT_EQ(b->getBtn(2)->normalSprite->getChildByTag(7), m);
    EXPECT_EQ(b->getBtn(2)->normalSprite->getChildrenCount(), 1u);
    b->addBtnChild("dot.png", nullptr, Point(1, 1), 2);
    EXPECT_EQ(b->getBtn(2)->normalSprite->getChildrenCount(), 2u);
    EXPECT_EQ(b->getBtn(2)->selectedSprite->getChildrenCount(), 0u);

    // Hides the whole set, so a press on button 2 finds nothing to hit.
    b->ButtonVisible(false);
    run(*b, {Kind::Began, 0, kSecond});
    EXPECT_FALSE(b->isPressing());
    b->ButtonVisible(true);
    EXPECT_TRUE(b->getBtn(2)->normalSprite->isVisible());
}

TEST_F(ButtonLayerTest, RecordsReleaseTheirSpritesWhenTheLayerGoes)
{
    Buttons* b = make();
    stepFrames(1);  // the autorelease pool lets go of the new sprites
    Sprite* normal = b->getBtn(1)->normalSprite;
    // The extra reference keeps the sprite readable after its layer is gone. Of the three holders,
    // the record and the parent must let go, leaving this one until the release at the end.
    normal->retain();
    const unsigned before = normal->getReferenceCount();  // ours + record + parent
    EXPECT_EQ(before, 3u);
    b->removeFromParentAndCleanup(true);
    stepFrames(1);
    EXPECT_EQ(gLiveButtons, 0);
    EXPECT_EQ(normal->getReferenceCount(), 1u);
    normal->release();
}

TEST_F(ButtonLayerTest, LayerClosingItselfInsideItsCallbackIsSafe)
{
    Buttons* b = make();
    // Drops the buttons and closes the layer from inside the release that selected one, so the
    // layer has to outlive the rest of that call. The scene is empty at once, and the layer itself
    // is gone after the following frames.
    b->onSelect = [](Buttons& self) {
        self.removeBtnAll();
        self.closeLayer();
    };
    run(*b, {Kind::Began, 0, kIn});
    run(*b, {Kind::Ended, 0, kIn});
    EXPECT_EQ(Director::getInstance()->getRunningScene()->getChildrenCount(), 0u);
    stepFrames(2);
    EXPECT_EQ(gLiveButtons, 0);
}

TEST_F(ButtonLayerTest, ModalChildIsOwnedByItsParent)
{
    Buttons* parent = make();
    Buttons* child = Buttons::create();
    child->addBtn("bt_yes_default.png", "bt_yes_touch.png", kIn, 1, 1, 0);
    // From here the parent is the child's lasting holder. Removing the parent alone must therefore
    // bring the live count from 2 to 0.
    parent->addChild(child, 10);
    EXPECT_EQ(gLiveButtons, 2);
    parent->removeFromParentAndCleanup(true);
    stepFrames(1);
    EXPECT_EQ(gLiveButtons, 0);
}

// The handler is due at 0.5 s, or 30 frames. At 20 frames there is no call, at 35 there is one,
// and at 75, or 1.25 s, still only one, with no action left on the sprite.
TEST_F(ButtonLayerTest, FlipCallsTheHandlerAtTheMidpointWithTheId)
{
    Buttons* b = make();
    b->runFlipAction(2, "ignored");
    b->runFlipAction(42, "none");  // unknown id: nothing
    stepFrames(20);
    EXPECT_TRUE(b->flips.empty());
    stepFrames(15);  // past 0.5 s
    EXPECT_EQ(b->flips, std::vector<int>{2});
    stepFrames(40);  // past 1.0 s: done, no second call
    EXPECT_EQ(b->flips, std::vector<int>{2});
    EXPECT_EQ(b->getBtn(2)->normalSprite->numberOfRunningActions(), 0u);
}

TEST_F(ButtonLayerTest, PressDuringAFlipDoesNotStopIt)
{
    Buttons* b = make();
    b->runFlipAction(2, nullptr);
    stepFrames(10);
    // Ten frames in, the flip is still running, so the press is refused and its release selects
    // nothing. The handler must still get its call, and after 70 frames in all the button accepts
    // presses again.
    run(*b, {Kind::Began, 0, kSecond});  // a second tap on the turning card
    EXPECT_FALSE(b->isPressing());
    run(*b, {Kind::Ended, 0, kSecond});
    stepFrames(60);
    EXPECT_EQ(b->flips, std::vector<int>{2});
    EXPECT_TRUE(b->selected.empty());
    // Once the flip is over the card is a button again.
    run(*b, {Kind::Began, 0, kSecond});
    run(*b, {Kind::Ended, 0, kSecond});
    EXPECT_EQ(b->selected, std::vector<int>{2});
}

TEST_F(ButtonLayerTest, ChangingAChildToItselfKeepsIt)
{
    Buttons* b = make();
    Sprite* n = Sprite::create("dot.png");
    n->setTag(7);
    b->addBtnChildNode(n, nullptr, Point(5, 5), 2);
    // With a single reference left, removing the node before adding it again would destroy it.
    // Changing a child to itself must leave its position and its count of 1 as they were.
    stepFrames(1);  // only the button's sprite holds it now
    b->changeBtnChildNode(n, nullptr, 2);
    EXPECT_EQ(b->getBtn(2)->normalSprite->getChildByTag(7), n);
    EXPECT_EQ(n->getPosition(), Point(5, 5));
    EXPECT_EQ(n->getReferenceCount(), 1u);
}

TEST_F(ButtonLayerTest, FlipOnALayerClosedMidwayRunsNothingOnFreedMemory)
{
    Buttons* b = make();
    b->runFlipAction(1, nullptr);
    stepFrames(10);
    // Closed at frame 10, ahead of the midpoint at frame 30. The 60 frames after it run past the
    // moment the handler would have been called, and the layer is not read again.
    b->closeLayer();
    stepFrames(60);
    EXPECT_EQ(gLiveButtons, 0);
}

TEST_F(ButtonLayerTest, DuplicateIdStopsTheProgram)
{
    // In this style the death test runs its statement in a freshly started process, so the failed
    // assertion ends that process and not the test run. Inside it make() has already registered id
    // 1, which makes the second addBtn the duplicate. The pattern accepts any folder and line
    // number but insists on the function and the message.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            Buttons* b = make();
            b->addBtn("dot.png", "dot.png", kIn, 1, 0, 0);
        },
        "Assertion failed: 0, file .*ButtonLayer\\.cpp, line [0-9]+, function addBtn: button id already registered");
}

} // namespace
