/*
 * Builds the battle HUD from four parts that share one transparent layerUI, so moving layerUI
 * moves the whole HUD. The constructor leaves it closed above the screen with the combo hidden;
 * openLayer slides it, and showCombo, run when the slide time is up, switches the combo and the
 * controls on. update drives the menu and dynamic layers, while pause, resume and endGame pass the
 * call on to the parts. The destructor takes back the global pointers that still lead here.
 */
#include "battle/hud/VorlakUIManager.h"

#include "battle/hud/PlayerCombo.h"
#include "battle/hud/VorlakUI_ControlLayer.h"
#include "battle/hud/VorlakUI_DynamicLayer.h"
#include "battle/hud/VorlakUI_MenuLayer.h"
#include "battle/hud/VorlakUI_StaticLayer.h"
#include "core/GameVorlakDirector.h"
#include "core/GameVorlakSystem.h"
#include "core/VorlakGameDataPlayer.h"

#include "Framework/DeviceConfig.h"

#include "engine/Actions.h"
#include "engine/base/Value.h"
#include "engine/director/Director.h"
#include "engine/scene/LayerColor.h"

using namespace engine;

namespace {
// Used for the slide and for the wait before showCombo, which keeps the two in step.
constexpr float kSlideSeconds = 0.3f;
// The closed HUD waits this far above the screen.
constexpr float kClosedHeight = 300;
enum COMBO_CALL { COMBO_SHOW = 0, COMBO_HIDE = 1 };
} // namespace

VorlakUIManager* VorlakUIManager::create()
{
    auto* manager = new VorlakUIManager();
    manager->autorelease();
    return manager;
}

VorlakUIManager::VorlakUIManager() { initLayers(); }

VorlakUIManager::~VorlakUIManager()
{
    // Whoever still points here is told first; a newer HUD's registrations stay.
    if (VorlakGameDataPlayer::getGaugeListener() == dynamicLayer.get())
        VorlakGameDataPlayer::setGaugeListener(nullptr);
    if (GameVorlakSystem::vorlakUi == this) GameVorlakSystem::vorlakUi = nullptr;
    controlLayer.reset();
    // The menu gives up its layer pointer while layerUI is still held.
    if (menuLayer) menuLayer->setLayer(nullptr);
    menuLayer.reset();
    staticLayer.reset();
    dynamicLayer.reset();
    layerUI.reset();
}

void VorlakUIManager::initLayers()
{
    Size win = Director::getInstance()->getWinSizeInPixels();
    layerUI = LayerColor::create(Color4B(0, 0, 0, 0), win.width, win.height);
    layerUI->setPositionY(DeviceConfig::relativePixel(kClosedHeight));

    controlLayer = std::make_unique<VorlakUI_ControlLayer>();
    menuLayer = VorlakUI_MenuLayer::create();
    staticLayer = std::make_unique<VorlakUI_StaticLayer>();
    dynamicLayer = std::make_unique<VorlakUI_DynamicLayer>();

    // setLayer comes before any initLayer, so the parts have a layer to build on.
    controlLayer->setLayer(layerUI.get());
    menuLayer->setLayer(layerUI.get());
    dynamicLayer->setLayer(layerUI.get());
    staticLayer->setLayer(layerUI.get());

    // Same z-orders draw in arrival order: controls under the frame, the frame under the gauges.
    controlLayer->initLayer();
    menuLayer->initLayer();
    staticLayer->initLayer();
    dynamicLayer->initLayer();

    dynamicLayer->getCombo()->setVisible(false);
    // Registered last, when the dynamic layer has been set up.
    VorlakGameDataPlayer::setGaugeListener(dynamicLayer.get());
}

void VorlakUIManager::update(float dt)
{
    GameVorlakDirector* director = GameVorlakSystem::director;
    // Without a director the menu counts as not held.
    menuLayer->setHeldByShop(director && director->isStoping(STOP_PLAY_SHOP));
    dynamicLayer->updateFrame(dt);
}

void VorlakUIManager::pause()
{
    menuLayer->showOptionMenu(false, false);
    controlLayer->stopController(true);
    dynamicLayer->pause(true);
}

void VorlakUIManager::resume()
{
    menuLayer->showOptionMenu(true, false);
    controlLayer->stopController(false);
    dynamicLayer->pause(false);
}

void VorlakUIManager::openLayer(bool open)
{
    Point to(0, open ? 0 : DeviceConfig::relativePixel(kClosedHeight));
    // An earlier slide is dropped, so two do not pull the layer at once; the new one starts from
    // wherever it stands.
    layerUI->stopActionByTag(kSlideActionTag);
    Action* slide = MoveTo::create(kSlideSeconds, to);
    slide->setTag(kSlideActionTag);
    layerUI->runAction(slide);

    // The combo and the controls come alive only once the slide has ended.
    PlayerCombo* combo = dynamicLayer->getCombo();
    combo->runAction(Sequence::create(DelayTime::create(kSlideSeconds),
                                      CallFuncO::create(this, callfuncO_selector(VorlakUIManager::showCombo),
                                                        Integer::create(open ? COMBO_SHOW : COMBO_HIDE))));
}

void VorlakUIManager::showCombo(Ref* object)
{
    auto* boxed = dynamic_cast<Integer*>(object);
    // The cast also gives null for a null object, so both a missing and a wrong argument end here.
    if (!boxed) return;
    if (boxed->getValue() == COMBO_SHOW) {
        dynamicLayer->getCombo()->setVisible(true);
        controlLayer->openUI(true);
    } else if (boxed->getValue() == COMBO_HIDE) {
        // Closing hides the combo only; the controls are not touched here.
        dynamicLayer->getCombo()->setVisible(false);
    }
}

void VorlakUIManager::startGame() { controlLayer->stopController(false); }

// The parts are only told; the manager keeps them until its destructor.
void VorlakUIManager::endGame()
{
    controlLayer->endGame();
    menuLayer->endGame();
    staticLayer->endGame();
    dynamicLayer->endGame();
}
