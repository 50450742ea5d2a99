/*
 * Builds the stage select screen and routes its presses: a world carousel at the back, a stage map
 * that slides in over it, and hero portraits, item icons and a tutorial overlay in front. Presses
 * on this layer's own buttons enter one handler that sorts them by tag; world and hero presses
 * first run a press animation whose callback does the work. Whether stageMap is set is the central
 * state: it turns the back button from leaving the screen into folding the map, and it blocks the
 * carousel. The selected hero lives in the shared CharacterData profile, from which the portraits
 * and their marker are redrawn.
 */
#include "menus/LayerStageSelect.h"

#include "Framework/ActionUtil.h"
#include "Framework/DeviceConfig.h"
#include "core/CharacterData.h"
#include "menus/LayerBuyCharacter.h"
#include "menus/LayerShop.h"
#include "menus/LayerStageSelectSS.h"
#include "menus/LayerStageSelectWS.h"
#include "menus/SceneMainMenu.h"

#include "engine/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Value.h"
#include "engine/director/Director.h"
#include "engine/scene/TransitionFade.h"
#include "engine/text/LabelBMFont.h"

#include <cstdio>
#include <string>

using namespace engine;

namespace {
constexpr int kMarkerTag = 77;
// The opening slide starts this many design pixels to the left, and the closing slide ends there.
constexpr float kMapSlide = 960;

// Shared by the portraits, their locks, their touch items and the tutorial cursor, so that they
// stay aligned: i = 0, 1, 2 gives x = 106, 262, 418 in design pixels.
float portraitX(int i) { return 106.0f + 156.0f * static_cast<float>(i); }

// Forever: tint to grey in 1 s, back in 1 s, rest 1 s.
void glow(Node* node)
{
    node->runAction(RepeatForever::create(
        Sequence::create(TintTo::create(1, 160, 160, 160), TintTo::create(1, 255, 255, 255), DelayTime::create(1))));
}
} // namespace

LayerStageSelect::~LayerStageSelect() = default;

// Each container must exist before the call that fills it: portraitLayer before refresh, itemLayer
// before refreshItem. The z-orders put the carousel at 2, leave 3 for the stage map, and keep the
// menus, portraits and items at 4, above the map.
bool LayerStageSelect::init()
{
    const Size win = DeviceConfig::winSize;
    if (!initWithColor(Color4B(0, 0, 0, 0), win.width, win.height)) return false;

    Sprite* subject = Sprite::create("mainUI/QD/stage_select_subject.png");
    DeviceConfig::setPosition(475, 583, subject);
    addChild(subject);
    Sprite* itemBg = Sprite::create("mainUI/QD/select_item_bg.png");
    DeviceConfig::setPosition(746, 75, itemBg);
    addChild(itemBg);

    carousel = LayerStageSelectWS::create();
    addChild(carousel.get(), 2);

    auto item = [this](const char* normal, const char* pressed, int tag, float x, float y) {
        MenuItemImage* it = MenuItemImage::create(normal, pressed, this, menu_selector(LayerStageSelect::menuHandler));
        it->setTag(tag);
        DeviceConfig::setPosition(x, y, it);
        return it;
    };
    MenuItemImage* back = item("mainUI/bt_back.png", "mainUI/bt_back_on.png", TAG_BACK, 915, 600);
    worldArea = item("mainUI/rect400.png", "mainUI/rect400.png", TAG_WORLD, 480, 320);
    worldPrev = item("mainUI/lang/select_arrow.png", "mainUI/lang/select_arrow.png", TAG_WORLD_PREV, 230, 339);
    // Both arrows use one image; the negative scale mirrors this one.
    worldPrev->setScaleX(-1);
    worldNext = item("mainUI/lang/select_arrow.png", "mainUI/lang/select_arrow.png", TAG_WORLD_NEXT, 746, 339);
    glow(worldPrev.get());
    glow(worldNext.get());
    mainMenu = Menu::create(back, worldArea.get(), worldPrev.get(), worldNext.get());
    mainMenu->setPosition(0, 0);
    addChild(mainMenu.get(), 4);

    portraitLayer = Node::create();
    addChild(portraitLayer.get(), 4);
    heroMenu = Menu::create();
    heroMenu->setPosition(0, 0);
    addChild(heroMenu.get(), 4);
    // The touch items live in heroMenu, apart from the portrait sprites, so refresh can replace
    // the portraits and leave this menu alone.
    for (int i = 0; i < CharacterData::CHARACTER_MAX; ++i) {
        MenuItemImage* touch = item("mainUI/character/rect.png", "mainUI/character/rect.png", TAG_HERO + i, portraitX(i), 66);
        heroMenu->addChild(touch);
    }
    refresh();

    itemLayer = Node::create();
    addChild(itemLayer.get(), 4);
    refreshItem();
    return true;
}

// An index out of range gives null, which activeCharacater relies on when the profile names no
// hero that has a portrait.
Sprite* LayerStageSelect::getPortrait(int hero) const
{
    return hero >= 0 && hero < CharacterData::CHARACTER_MAX ? portraits[hero].get() : nullptr;
}

// Throws away the portraits and locks and builds them again from character_opened, so a hero
// unlocked since the last call loses its lock.
void LayerStageSelect::refresh()
{
    CharacterData* profile = CharacterData::sharedCharacterData();
    portraitLayer->removeAllChildrenWithCleanup(true);
    for (int i = 0; i < CharacterData::CHARACTER_MAX; ++i) {
        char name[48];
        std::snprintf(name, sizeof name, "mainUI/character/chr_%d.png", i + 1);
        Sprite* portrait = Sprite::create(name);
        DeviceConfig::setPosition(portraitX(i), 66, portrait);
        portrait->setTag(TAG_HERO + i);
        portraitLayer->addChild(portrait, 0);
        portraits[i] = portrait;
        if (!profile->character_opened[i]) {
            Sprite* lock = Sprite::create("mainUI/character/chr_lock.png");
            DeviceConfig::setPosition(portraitX(i), 66, lock);
            lock->setTag(TAG_HERO_LOCK + i);
            portraitLayer->addChild(lock, 1);
        }
    }
    // The old marker went with the old portraits. Passing -1 puts it back on the hero already
    // selected, without the sound and without changing the profile.
    activeCharacater(-1);
}

// Icons, counts and touch items are rebuilt together from the profile, so a changed item count
// shows only after this call. The first icon is item10011 at x = 631, the third item10013 at x =
// 923.
void LayerStageSelect::refreshItem()
{
    CharacterData* profile = CharacterData::sharedCharacterData();
    itemLayer->removeAllChildrenWithCleanup(true);
    // The menu is a child of this layer, not of itemLayer, so clearing itemLayer leaves it in
    // place. Without this removal the old touch items would stay beside the new ones.
    if (itemMenu) itemMenu->removeFromParentAndCleanup(true);
    itemMenu = Menu::create();
    itemMenu->setPosition(0, 0);
    for (int i = 0; i < kItemIcons; ++i) {
        const float x = 631.0f + 146.0f * static_cast<float>(i);
        char name[48];
        std::snprintf(name, sizeof name, "mainUI/item/item%d.png", 10011 + i);
        Sprite* icon = Sprite::create(name);
        DeviceConfig::setPosition(x, 62, icon);
        itemLayer->addChild(icon);
        LabelBMFont* count = LabelBMFont::create(std::to_string(profile->items[i]), "font/number_c.fnt");
        DeviceConfig::setPosition(x + 30, 42, count);
        itemLayer->addChild(count, 1);
        MenuItemImage* touch = MenuItemImage::create("mainUI/item/rect.png", "mainUI/item/rect.png", this,
                                                     menu_selector(LayerStageSelect::menuHandler));
        touch->setTag(TAG_ITEM + i);
        DeviceConfig::setPosition(x, 62, touch);
        itemMenu->addChild(touch);
    }
    addChild(itemMenu.get(), 4);
}

// The null checks let this run while no stage map is open. The list of menus must match
// setMenuTouchDisable, or a menu switched off there would stay off.
void LayerStageSelect::setMenuTouchEnable()
{
    for (Menu* m : {mainMenu.get(), heroMenu.get(), itemMenu.get()})
        if (m) m->setEnabled(true);
    if (stageMap && stageMap->getStageMenu()) stageMap->getStageMenu()->setEnabled(true);
}

void LayerStageSelect::setMenuTouchDisable()
{
    for (Menu* m : {mainMenu.get(), heroMenu.get(), itemMenu.get()})
        if (m) m->setEnabled(false);
    if (stageMap && stageMap->getStageMenu()) stageMap->getStageMenu()->setEnabled(false);
}

void LayerStageSelect::menuHandler(Ref* sender)
{
    auto* node = dynamic_cast<Node*>(sender);
    if (!node) return;
    const int tag = node->getTag();
    if (tag == TAG_BACK) {
        // With a map open, back returns to the carousel. During the fold stageMap is still set, so
        // a second press ends in foldMap, which ignores it, instead of leaving the screen.
        if (stageMap) {
            foldMap(0);
            return;
        }
        AudioEngine::getInstance()->playEffect("snd/suc.mp3");
        Director::getInstance()->replaceScene(TransitionFade::create(1.0f, SceneMainMenu::create()));
        return;
    }
    if (tag == TAG_WORLD_PREV || tag == TAG_WORLD_NEXT) {
        if (!stageMap) carousel->moveWorld(tag == TAG_WORLD_NEXT);
        return;
    }
    if (tag == TAG_WORLD) {
        // The opening flag stays set from the press until goStageSelect runs, so a second press
        // during the animation is ignored. A moving carousel is refused because getWorldSprite
        // returns the outgoing world until the move ends.
        if (stageMap || opening || carousel->isMoving()) return;
        opening = true;
        ActionUtil::selectedAction0(carousel->getWorldSprite(), this, callfunc_selector(LayerStageSelect::worldPressed));
        return;
    }
    if (tag >= TAG_HERO && tag < TAG_HERO + CharacterData::CHARACTER_MAX) {
        // The hero index travels through the action as a boxed Integer that heroPressed unpacks:
        // tag 3001 becomes hero 1.
        ActionUtil::selectedAction1(getPortrait(tag - TAG_HERO), this, callfuncO_selector(LayerStageSelect::heroPressed),
                                    tag - TAG_HERO);
        return;
    }
    if (tag >= TAG_ITEM && tag < TAG_ITEM + kItemIcons) openItemShop();
}

void LayerStageSelect::worldPressed()
{
    goStageSelect();
}

void LayerStageSelect::heroPressed(Ref* boxed)
{
    if (auto* n = dynamic_cast<Integer*>(boxed)) selectCharacter(n->getValue());
}

// The tutorial and foldMap call this directly, with no press animation before it, so it makes its
// own check for an open map.
void LayerStageSelect::goStageSelect()
{
    // Cleared before the early return, so the world button cannot stay blocked when a map is
    // already open.
    opening = false;
    if (stageMap) return;
    carousel->hideBg(false);
    // These buttons sit at z 4, above the map at z 3, and the world area is centred among the
    // stage icons. Hidden items take no touches, so the icons below can be pressed. The back
    // button stays, since it folds the map.
    for (MenuItemImage* it : {worldArea.get(), worldPrev.get(), worldNext.get()}) it->setVisible(false);
    stageMap = LayerStageSelectSS::create();
    addChild(stageMap.get(), 3);
    stageMap->setPosition(-DeviceConfig::relativePixel(kMapSlide), 0);
    stageMap->runAction(EaseOut::create(MoveTo::create(0.2f, Point(0, 0)), 2));
}

// Does nothing without a map or while one is folding. The map remains in stageMap for the whole
// 0.2 s slide and is taken down only in the callback, once it has moved out.
void LayerStageSelect::foldMap(int value)
{
    if (!stageMap || folding) return;
    folding = true;
    AudioEngine::getInstance()->playEffect("snd/s_21.mp3");
    stageMap->runAction(Sequence::create(EaseIn::create(MoveBy::create(0.2f, Point(-DeviceConfig::relativePixel(kMapSlide), 0)), 2),
                                         CallFunc::create([this, value] {
                                             folding = false;
                                             // Moving the pointer out empties stageMap at once.
                                             // The goStageSelect call below depends on that,
                                             // because it returns early while a map is set.
                                             RefPtr<LayerStageSelectSS> map = std::move(stageMap);
                                             // This callback belongs to an action running on the
                                             // map itself. The extra reference, given back later
                                             // by the autorelease pool, keeps the map alive until
                                             // that action has returned.
                                             map->retain();
                                             map->autorelease();
                                             map->removeFromParentAndCleanup(true);
                                             carousel->hideBg(true);
                                             for (MenuItemImage* it : {worldArea.get(), worldPrev.get(), worldNext.get()})
                                                 it->setVisible(true);
                                             if (value == 2) {
                                                 goStageSelect();
                                                 // Ends the lock that selectCharacter put on the
                                                 // menus before folding. It follows goStageSelect so
                                                 // that stageMap already points to the new map.
                                                 setMenuTouchEnable();
                                             }
                                         })));
}

// A locked hero opens the purchase layer and leaves the selection alone, and the hero already
// selected changes nothing. A new choice made while a map is open folds that map and opens a fresh
// one.
void LayerStageSelect::selectCharacter(int hero)
{
    if (hero < 0 || hero >= CharacterData::CHARACTER_MAX) return;
    CharacterData* profile = CharacterData::sharedCharacterData();
    if (!profile->character_opened[hero]) {
        LayerBuyCharacter* buy = LayerBuyCharacter::create();
        buy->loadCharacter(hero);
        addChild(buy, 255);
        return;
    }
    if (hero == profile->selectedCharacter) return;
    activeCharacater(hero);
    if (stageMap) {
        setMenuTouchDisable();
        foldMap(2);
    }
}

// The upper bound is not checked before the index is stored, so callers pass a valid hero or a
// negative number; selectCharacter checks the range and the lock first.
void LayerStageSelect::activeCharacater(int hero)
{
    CharacterData* profile = CharacterData::sharedCharacterData();
    if (hero >= 0) {
        AudioEngine::getInstance()->playEffect("snd/s_19.mp3");
        profile->selectedCharacter = hero;
    }
    // Which portrait held the marker is not remembered, so it is looked up by tag on each of them.
    for (auto& p : portraits)
        if (p) p->removeChildByTag(kMarkerTag, true);
    Sprite* portrait = getPortrait(profile->selectedCharacter);
    if (!portrait) return;
    Sprite* marker = Sprite::create("mainUI/character/chr_select.png");
    // A child's position is measured from its parent's lower left corner, so half the portrait's
    // size centres the marker.
    marker->setPosition(portrait->getContentSize().width / 2, portrait->getContentSize().height / 2);
    marker->setTag(kMarkerTag);
    portrait->addChild(marker);
}

// The shop is created on first use and kept in itemShop for later openings. A parent means that it
// is still on show, and a node must not be added twice.
void LayerStageSelect::openItemShop()
{
    if (!itemShop) itemShop = LayerShop::create();
    if (itemShop->getParent()) return;
    addChild(itemShop.get(), 6);
    setMenuTouchDisable();
}

// Starts only if the profile's entry is exactly 1 and no tutorial layer is present. The result
// tells the caller whether an overlay was added.
bool LayerStageSelect::tutorialProcess()
{
    if (tutorialLayer || CharacterData::sharedCharacterData()->tutorials[kTutorialState] != 1) return false;
    tutorialLayer = LayerTutorial::create();
    tutorialLayer->setTutorial(kTutorialChapter, this, kTutorialFirstStep);
    addChild(tutorialLayer.get(), 255);
    return true;
}

void LayerStageSelect::progressTutorial()
{
    LayerTutorial* overlay = tutorialLayer.get();
    if (!overlay || getTutorialNo() != kTutorialChapter) return;
    const int step = getTutorialProgressNo();
    switch (step) {
    case 3:
        overlay->showScript(kTutorialChapter, step);
        overlay->showCursor(Point(915, 600), true, false);
        break;
    case 4:
        overlay->showScript(kTutorialChapter, step);
        overlay->showCursor(Point(portraitX(1), 66), true, false);
        break;
    case 5:
        // This step moves the cursor to the centre of the world button and calls for no new
        // script.
        overlay->showCursor(Point(480, 320), false, true);
        break;
    case 6:
        overlay->showBoard(true);
        overlay->closeCursor();
        overlay->showScript(kTutorialChapter, step);
        break;
    case 7:
        overlay->showScript(kTutorialChapter, step);
        overlay->showCursor(LayerStageSelectSS::STAGE_ICON_POSITIONS[0], false, true);
        break;
    default:
        // Past its last step the tutorial ends, so a stray touch can never leave it stuck.
        closeTutorialLayer();
        return;
    }
    // Raised after the step is shown, so the stored number names the step that the next call will
    // show. Step 7 leaves 8, which falls into the default case and ends the tutorial.
    setTutorialProgressNo(step + 1);
}

void LayerStageSelect::stopTutorial() {}

// Count 0 opens the map and moves on to the next step; another count ends the tutorial and starts
// stage 0, provided a map is open.
void LayerStageSelect::touchTutorial(int chapter, int count)
{
    if (chapter != kTutorialChapter) return;
    if (count == 0) {
        goStageSelect();
        progressTutorial();
        return;
    }
    closeTutorialLayer();
    if (stageMap) stageMap->startStage(0);
}
