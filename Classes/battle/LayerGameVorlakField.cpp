/*
 * Builds the battle's node tree, registers its shared layers in GameVorlakSystem and takes them
 * out again at the end. The constructor registers the field and spends items; init() then adds
 * backdrop, world and HUD in that order, and onEnter() starts the clock and the director. Nodes
 * kept in members carry an extra reference, which the destructor and clearField() give back. The
 * hero belongs to its spawner and is only borrowed here. Play time is wall-clock time since
 * entering, minus the finished pauses.
 */
#include "battle/LayerGameVorlakField.h"

#include "Framework/DeviceConfig.h"
#include "battle/FieldLayerMonster.h"
#include "battle/hud/FieldObjectLabelManager.h"
#include "battle/hud/VorlakUIManager.h"
#include "battle/hud/VorlakUI_MenuLayer.h"
#include "battle/panels/LayerPlayShop.h"
#include "battle/sheets/VorlakBatchNodeEffet.h"
#include "core/CharacterData.h"
#include "core/GameVorlakBattleManager.h"
#include "core/GameVorlakDirector.h"
#include "core/GameVorlakSystem.h"
#include "core/NPCSpawnManager.h"
#include "core/PlayerSpawnManager.h"
#include "core/ProjectileSpawnManager.h"
#include "core/VorlakGameStage.h"
#include "objects/player/VorlakPlayer.h"

#include "engine/director/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"

#include <chrono>

using namespace engine;

namespace {
// An empty function means the real clock is read; setting an empty one restores it.
std::function<std::time_t()>& wallClock()
{
    static std::function<std::time_t()> clock;
    return clock;
}
std::function<double()>& pressClock()
{
    static std::function<double()> clock;
    return clock;
}
float windowWidth()
{
    return Director::getInstance()->getWinSizeInPixels().width;
}
} // namespace

void LayerGameVorlakField::setWallClock(std::function<std::time_t()> clock)
{
    wallClock() = std::move(clock);
}

void LayerGameVorlakField::setPressClock(std::function<double()> clock)
{
    pressClock() = std::move(clock);
}

std::time_t LayerGameVorlakField::wallNow()
{
    return wallClock() ? wallClock()() : std::time(nullptr);
}

double LayerGameVorlakField::pressNow()
{
    if (pressClock()) return pressClock()();
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Items are paid for here, before init() runs, so constructing a field already changes the
// profile.
LayerGameVorlakField::LayerGameVorlakField()
{
    GameVorlakSystem::vorlakField = this;
    spendItems();
    initField();
}

LayerGameVorlakField::~LayerGameVorlakField()
{
    stopFocusLoop();
    safeRelease(blackLayer);
    safeRelease(mapNameSprite);
    safeRelease(goArrow);
    safeRelease(feverText);
    safeRelease(feverEffect);
    safeRelease(bossKillBanner);
    safeRelease(killedEffect);
    for (Sprite*& letter : letterSprites) safeRelease(letter);
    clearField();
    GameVorlakSystem::ClearBatchNode();

    // No registration may outlive this battle: the next one would reach freed nodes through it.
    if (GameVorlakSystem::vorlakField == this) GameVorlakSystem::vorlakField = nullptr;
    // Each registration is cleared only while it still points to this battle's object. When the
    // next battle is built before this one is destroyed, its own registrations are already in
    // place and must survive.
    if (ui && GameVorlakSystem::vorlakUi == ui) GameVorlakSystem::vorlakUi = nullptr;
    if (particleLayer && GameVorlakSystem::particleLayer == particleLayer) GameVorlakSystem::particleLayer = nullptr;
    if (coinLabelLayer && GameVorlakSystem::coinLabelLayer == coinLabelLayer) GameVorlakSystem::coinLabelLayer = nullptr;
    safeRelease(ui);
    safeRelease(particleLayer);
    safeRelease(coinLabelLayer);
}

// Takes one of each kind in stock and remembers which were taken: a stock of 3 becomes 2 and is
// marked used, while a stock of 0 stays 0 and unmarked.
void LayerGameVorlakField::spendItems()
{
    CharacterData* profile = CharacterData::sharedCharacterData();
    for (int i = 0; i < ITEM_MAX; ++i) {
        usedItems[i] = false;
        if (profile->items[i] > 0) {
            --profile->items[i];
            usedItems[i] = true;
        }
    }
}

// Only nulls the pointers and releases nothing, so it belongs before the nodes are created. On a
// built field it would lose the retained references; clearField() is the one that gives them back.
void LayerGameVorlakField::initField()
{
    hero = nullptr;
    for (Sprite*& s : cutInSprites) s = nullptr;
    cutInStep = 0;
    skillEvent = false;
    for (Sprite*& s : letterSprites) s = nullptr;
    lastArrowTime = 0;
    tintLayer = nullptr;
    bgSprite = groundSprite = nullptr;
    bgLayer = nullptr;
    for (Sprite*& s : feverBg) s = nullptr;
    for (Sprite*& s : starSprites) s = nullptr;
    mapParticle = nullptr;
    blackLayer = nullptr;
    mapNameSprite = goArrow = feverText = feverEffect = bossKillBanner = killedEffect = nullptr;
}

// Gives up this layer's own references. A node that is still in a parent lives on until that
// parent lets go of it.
void LayerGameVorlakField::clearField()
{
    deletePlayer();
    for (Sprite*& s : cutInSprites) safeRelease(s);
    safeRelease(tintLayer);
    for (Sprite*& s : feverBg) safeRelease(s);
    safeRelease(bgSprite);
    safeRelease(groundSprite);
    safeRelease(bgLayer);
    for (Sprite*& s : starSprites) safeRelease(s);
}

// The order matters: initBackground() fetches fieldNode, which initGameWorld() then fills.
bool LayerGameVorlakField::init()
{
    if (!Layer::init()) return false;
    setAnchorPoint(Point(0, 0));
    initBackground();
    initGameWorld();
    initUI();
    return true;
}

void LayerGameVorlakField::rescaleToWidth(Sprite* sprite) const
{
    const float w = windowWidth();
    // The art is 960 wide. A 1280 window stretches it by 1.33 horizontally; at 960 or less the
    // scale is left as it was.
    if (w > 960) sprite->setScaleX(w / 960.0f);
}

void LayerGameVorlakField::initBackground()
{
    const float w = windowWidth();
    DeviceConfig::rightEdge = w;

    bgLayer = Layer::create();
    bgLayer->retain();
    bgLayer->setAnchorPoint(Point(0, 0));

    bgName = "map_1.png";
    groundName = "map_1_ground.png";
    bgSprite = Sprite::create(bgName);
    groundSprite = Sprite::create(groundName);
    for (Sprite* s : {bgSprite, groundSprite}) {
        rescaleToWidth(s);
        s->retain();
        s->setAnchorPoint(Point(0, 0));
        bgLayer->addChild(s);
    }

    fieldNode = GameVorlakSystem::getFieldNode();
    fieldNode->addChild(bgLayer, 1);

    // Starts fully transparent and shows only once setBgUpperColor() gives it an opacity. It
    // shares order 1 with the backdrop but is added after it, so it draws over the backdrop and
    // under the bodies at 2.
    tintLayer = LayerColor::create(Color4B(0, 0, 0, 0), DeviceConfig::relativePixel(2 * w), DeviceConfig::relativePixel(1280));
    tintLayer->retain();
    tintLayer->setAnchorPoint(Point(0, 0));
    fieldNode->addChild(tintLayer, 1);

    addChild(fieldNode, -1);

    // Opaque from the start and at order 4, so it hides the field at -1 and the HUD at 1 until
    // something fades or removes it.
    blackLayer = LayerColor::create(Color4B(0, 0, 0, 255));
    blackLayer->retain();
    addChild(blackLayer, 4);

    mapNameSprite = Sprite::create("map_1_name.png");
    DeviceConfig::setPosition(w / 2, 320, mapNameSprite);
    blackLayer->addChild(mapNameSprite);
    mapNameSprite->retain();
    // Invisible at first; showing the name is left to the map-name sequence that onEnter() starts.
    mapNameSprite->setOpacity(0);
}

void LayerGameVorlakField::initGameWorld()
{
    CharacterData* profile = CharacterData::sharedCharacterData();
    VorlakGameStage::loadScriptXML(profile->currentStage);

    // Inside the field node the effect sheets at 5 lie above the coin labels at 4, the bodies at 2
    // and the backdrop at 1. Without effect sheets this step is skipped.
    if (VorlakBatchNodeEffet* effects = GameVorlakSystem::batchNodeEffect)
        for (SpriteBatchNode* sheet : effects->getBatchNode()) fieldNode->addChild(sheet, 5);

    profile->clearPlayshop();
    addPlayer(profile->selectedCharacter, Point(0, 0));

    particleLayer = Layer::create();
    particleLayer->setAnchorPoint(Point(0, 0));
    particleLayer->retain();
    GameVorlakSystem::particleLayer = particleLayer;
    addChild(particleLayer, 4);

    coinLabelLayer = Layer::create();
    coinLabelLayer->setAnchorPoint(Point(0, 0));
    coinLabelLayer->retain();
    GameVorlakSystem::coinLabelLayer = coinLabelLayer;
    // Coin labels are children of the field node and so move with it, unlike the particle layer,
    // which hangs directly on this layer.
    fieldNode->addChild(coinLabelLayer, 4);
    GameVorlakSystem::fieldObjectLabelManager->setParentLayer(FieldObjectLabelManager::LABEL_COIN, coinLabelLayer);

    GameVorlakSystem::projectileSpawnManager->setParentNode(this);
    GameVorlakSystem::npcSpawnManager->setParentNode(this);

    fieldNode->addChild(GameVorlakSystem::fieldMonster->getLayer(), 2);
}

void LayerGameVorlakField::initUI()
{
    ui = VorlakUIManager::create();
    ui->retain();
    // Touch handling finds the controls through this registration, not through the member.
    GameVorlakSystem::vorlakUi = ui;
    addChild(ui->getLayerUI(), 1);
}

void LayerGameVorlakField::onEnter()
{
    Layer::onEnter();
    // Runs on every entry, so play time counts from the latest one and earlier pauses are
    // forgotten.
    startTime = wallNow();
    pauseStart = 0;
    pausedSeconds = 0;
    setTouchEnabled(true);
    GameVorlakDirector* director = GameVorlakSystem::director;
    // A director still held by an earlier battle's layer moves here.
    if (director->getParent()) director->removeFromParentAndCleanup(false);
    addChild(director, 0);
    director->sceneStart();
    ui->getMenu()->menuVisible(false);
    showMapName();
}

void LayerGameVorlakField::onExit()
{
    playBGMusic();
    setTouchEnabled(false);
    // Done here as well as in the destructor, because a layer that has left the stage may still be
    // referenced and live on.
    stopFocusLoop();
    unscheduleAllSelectors();
    GameVorlakSystem::battleManager->exit();
    Layer::onExit();
}

// The point is ignored; only the type decides which hero the spawner hands out.
void LayerGameVorlakField::addPlayer(int heroType, const Point&)
{
    hero = GameVorlakSystem::playerSpawnManager->getPlayer(heroType);
    initCutIn();
}

void LayerGameVorlakField::deletePlayer()
{
    if (!hero) return;
    VorlakPlayer* leaving = hero;
    // Cleared before the spawner is called, so that anything asking this layer for its hero during
    // the removal finds none.
    hero = nullptr;
    GameVorlakSystem::playerSpawnManager->deletePlayer(leaving);
}

void LayerGameVorlakField::playerInit()
{
    if (hero) hero->revive(100.0f);
}

// Never just a query: with no hero on the field it fetches the one of type 0. Use peekPlayer() to
// test whether a hero is there.
VorlakPlayer* LayerGameVorlakField::getPlayer()
{
    if (!hero) hero = GameVorlakSystem::playerSpawnManager->getPlayer(0);
    return hero;
}

namespace {
/// The hero of the profile's chosen type, as the spawner keeps it.
VorlakPlayer* selectedHero()
{
    return GameVorlakSystem::playerSpawnManager->getPlayer(CharacterData::sharedCharacterData()->selectedCharacter);
}
Point fieldCentre()
{
    return Point(DeviceConfig::relativePixel(windowWidth() / 2), DeviceConfig::relativePixel(320));
}
} // namespace

// The hero member only tells whether anyone is on the field; the position comes from the spawner's
// hero of the selected type. If either is absent the answer is the field's centre, (568, 320)
// before relativePixel() for a window 1136 wide.
Point LayerGameVorlakField::getPlayerPosition()
{
    if (!hero) return fieldCentre();
    VorlakPlayer* player = selectedHero();
    return player ? player->getPosition() : fieldCentre();
}

Point LayerGameVorlakField::getPlayerGuardPosition(int i)
{
    if (!hero) return fieldCentre();
    VorlakPlayer* player = selectedHero();
    return player ? player->getGuardPos(i) : fieldCentre();
}

bool LayerGameVorlakField::usedItem(int i) const
{
    if (i < 0 || i >= ITEM_MAX) {
        ENGINE_LOG("usedItem: no consumable item %d", i);
        return false;
    }
    return usedItems[i];
}

void LayerGameVorlakField::pauseActionPlayer(bool pause)
{
    if (hero) hero->setPauseAction(pause);
}

// A pauseStart of 0 means not paused. Pausing at 100, pausing again at 105 and resuming at 110
// adds 10 seconds; a second resume finds 0 and adds nothing.
void LayerGameVorlakField::pauseTimer(bool start)
{
    if (start) {
        // A pause asked while paused (the shop over the pause menu) keeps the first start.
        if (pauseStart == 0) pauseStart = wallNow();
        return;
    }
    if (pauseStart == 0) return;
    const double seconds = std::difftime(wallNow(), pauseStart);
    // A wall clock set back during the pause gives a negative span, which is dropped so that the
    // total never shrinks.
    if (seconds > 0) pausedSeconds += int(seconds);
    // Each pause is counted once, however many resumes follow it.
    pauseStart = 0;
}

// Started at 1000 and read at 1065 with 15 seconds paused, it gives 50. A pause still running is
// not taken off until it ends.
int LayerGameVorlakField::getPlayTime() const
{
    return int(std::difftime(wallNow(), startTime)) - pausedSeconds;
}

void LayerGameVorlakField::setBgUpperColor(const Color3B& color, uint8_t opacity)
{
    tintLayer->setColor(color);
    tintLayer->setOpacity(opacity);
}

void LayerGameVorlakField::setBgOffset(float y)
{
    bgSprite->setPositionY(y);
}

// The two sprites stay in place with their parent, order and position; only their picture changes,
// so other holders of the pointers are unaffected.
void LayerGameVorlakField::changeBg(const std::string& newBg, const std::string& newGround)
{
    bgName = newBg;
    groundName = newGround;
    const std::pair<Sprite*, const std::string*> pairs[] = {{bgSprite, &bgName}, {groundSprite, &groundName}};
    for (const auto& [kept, name] : pairs) {
        Sprite* fresh = Sprite::create(*name);
        kept->setTexture(fresh->getTexture());
        // Setting a texture does not change the visible rectangle, so without this a picture of
        // another size would be cropped or overrun.
        kept->setTextureRect(fresh->getTextureRect());
        rescaleToWidth(kept);
    }
}

void LayerGameVorlakField::openMarket()
{
    // Order 255 puts the shop above this layer's other children, which use at most 4 here.
    addChild(LayerPlayShop::create(), 255);
}

void LayerGameVorlakField::setPositionPlace()
{
    setPosition(Point(0, 0));
}
