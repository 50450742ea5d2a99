/*
 * Shows a plain list of stage numbers, a back button and a switch for the moveOnFirstHit flag of
 * the global battle system. One handler serves them all and tells them apart by tag. Leaving,
 * whether back or into a battle, sets a flag that makes the handler ignore later presses, while
 * the switch can be pressed repeatedly until then.
 */
#include "menus/LayerStageSelect2.h"

#include "Framework/DeviceConfig.h"
#include "battle/SceneGameVorlak.h"
#include "core/CharacterData.h"
#include "core/GameVorlakSystem.h"
#include "core/VorlakGameStage.h"
#include "menus/SceneMainMenu.h"

#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/input/MenuItemImage.h"
#include "engine/input/MenuItemSprite.h"
#include "engine/scene/TransitionFade.h"

#include <algorithm>
#include <string>

using namespace engine;

namespace {
const char* const kFont = "fonts/SangSangTitleB.ttf";

// Without a battle system the flag reads as off, so the label can be built and refreshed at any
// time.
bool firstHitFlag()
{
    return gGameVorlakSystem && gGameVorlakSystem->moveOnFirstHit;
}
} // namespace

const char* LayerStageSelect2::firstHitText(bool on)
{
    return on ? "첫 타격시 이동:on" : "첫 타격시 이동:off";
}

bool LayerStageSelect2::init()
{
    if (!Layer::init()) return false;
    menu = Menu::create();
    menu->setPosition(0, 0);
    addChild(menu.get());

    MenuItemImage* back = MenuItemImage::create("mainUI/bt_back.png", "mainUI/bt_back_on.png", this,
                                                menu_selector(LayerStageSelect2::menuHandler));
    back->setTag(TAG_BACK);
    DeviceConfig::setPosition(915, 600, back);
    menu->addChild(back);

    for (int i = 0; i < kStages; ++i) {
        LabelTTF* number = LabelTTF::create(std::to_string(i + 1), kFont, 80);
        MenuItemSprite* item = MenuItemSprite::create(number, nullptr, this, menu_selector(LayerStageSelect2::menuHandler));
        // The tag is the stage index, 0 to 5, one less than the number shown. The other two tags,
        // 50 and 99, lie outside that range, so kStages must stay at or below 50.
        item->setTag(i);
        // The numbers climb the screen: stage 1 is at y = 80 and stage 6 at y = 580.
        DeviceConfig::setPosition(480, 100.0f * static_cast<float>(i) + 80, item);
        menu->addChild(item);
    }

    firstHitLabel = LabelTTF::create(firstHitText(firstHitFlag()), kFont, 50);
    MenuItemSprite* flag = MenuItemSprite::create(firstHitLabel.get(), nullptr, this,
                                                  menu_selector(LayerStageSelect2::menuHandler));
    flag->setTag(TAG_FIRST_HIT);
    // Puts the item's lower left corner, not its centre, at the position below.
    flag->setAnchorPoint(Point(0, 0));
    DeviceConfig::setPosition(10, 100, flag);
    menu->addChild(flag);
    return true;
}

void LayerStageSelect2::menuHandler(Ref* sender)
{
    auto* node = dynamic_cast<Node*>(sender);
    if (!node || started) return;
    const int tag = node->getTag();
    AudioEngine* audio = AudioEngine::getInstance();
    if (tag == TAG_BACK) {
        started = true;
        Director::getInstance()->replaceScene(TransitionFade::create(1.0f, SceneMainMenu::create()));
        return;
    }
    if (tag == TAG_FIRST_HIT) {
        audio->playEffect("snd/suc.mp3");
        if (gGameVorlakSystem) gGameVorlakSystem->moveOnFirstHit = !gGameVorlakSystem->moveOnFirstHit;
        // The flag is read back instead of assumed, so with no battle system the text stays at
        // off.
        firstHitLabel->setString(firstHitText(firstHitFlag()));
        return;
    }
    if (tag < 0 || tag >= kStages) return;
    // Set before the scene change, because the handler can still be called while the fade runs and
    // would otherwise replace the scene twice.
    started = true;
    audio->playEffect("snd/suc.mp3");
    CharacterData::sharedCharacterData()->currentStage = std::clamp(tag, 0, VorlakGameStage::STAGE_COUNT - 1);
    Director::getInstance()->replaceScene(TransitionFade::create(0.7f, SceneGameVorlak::create()));
}
