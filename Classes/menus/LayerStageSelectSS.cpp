/*
 * Draws a world's stages as icons along a path and starts the battle for the one pressed. Progress
 * is read from the profile once, when the layer is initialised; the icons, labels, touch items and
 * paths are built each time it enters the scene, so the stage menu is null until then. A press and
 * the tutorial both end in startStage, which accepts one start per entry, stores the stage in the
 * profile and replaces the scene.
 */
#include "menus/LayerStageSelectSS.h"

#include "Framework/DeviceConfig.h"
#include "battle/SceneGameVorlak.h"
#include "core/CharacterData.h"
#include "core/VorlakGameStage.h"

#include "engine/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Macros.h"
#include "engine/director/Director.h"
#include "engine/input/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TransitionFade.h"
#include "engine/text/LabelTTF.h"

#include <algorithm>
#include <cstdio>

using namespace engine;

// The order is the path: neighbouring entries are joined by a line, and an entry's index decides
// its stage number and whether it is a boss. The tutorial cursor points at entry 0.
const Point LayerStageSelectSS::STAGE_ICON_POSITIONS[kStagesPerWorld] = {
    {230, 238}, {246, 386}, {342, 459}, {423, 371}, {414, 271}, {521, 247},
    {564, 365}, {636, 472}, {747, 482}, {784, 353}, {706, 316}, {791, 251}};

namespace {
// Icons take tags 100 to 111 and labels 200 to 211, so both can share iconLayer and still be found
// separately.
constexpr int kIconTagBase = 100;
constexpr int kLabelTagBase = 200;

// Only y is converted; x is used as it stands.
Point onScreen(const Point& design)
{
    return Point(design.x, DeviceConfig::getYPos(design.y));
}
} // namespace

bool LayerStageSelectSS::init()
{
    if (!Layer::init()) return false;
    const int last = std::max(CharacterData::sharedCharacterData()->last_stage, 0);
    // The icon table knows one world: a later last stage shows that world's map fully open.
    world = last / kStagesPerWorld;
    // A last stage of 5 gives world 0 and current 5. A last stage of 14 first gives world 1 and
    // current 2, then falls back below to world 0 with current 11.
    current = last % kStagesPerWorld;
    if (world > 0) {
        ENGINE_LOG("stage map: last stage %d lies past the one known world; its map is shown open", last);
        world = 0;
        current = kStagesPerWorld - 1;
    }

    Sprite* bg = Sprite::create("mainUI/QD/map_bg.png");
    DeviceConfig::setPosition(480, 344, bg);
    addChild(bg, -1);
    char title[48];
    std::snprintf(title, sizeof title, "mainUI/QD/wordl%d_text.png", world + 1);
    Sprite* subject = Sprite::create(title);
    DeviceConfig::setPosition(480, 470, subject);
    addChild(subject, -1);

    pathNode = DrawNode::create();
    addChild(pathNode.get(), 0);
    iconLayer = Node::create();
    addChild(iconLayer.get(), 1);
    return true;
}

void LayerStageSelectSS::onEnter()
{
    Layer::onEnter();
    AudioEngine::getInstance()->playEffect("snd/s_21.mp3");
    // Both flags are reset before rebuild, since drawPaths takes the path's visibility from
    // pathDrawing. Clearing once lets a map that enters again start a stage.
    pathDrawing = true;
    once = false;
    rebuild();
}

// Works from the current value found in init and does not read the profile again, so new progress
// needs a new map.
void LayerStageSelectSS::rebuild()
{
    fullPath.clear();
    clearedPath.clear();
    for (int j = 0; j < kStagesPerWorld; ++j) fullPath.push_back(onScreen(STAGE_ICON_POSITIONS[j]));
    const int cleared = std::min(current + 1, kStagesPerWorld - 1);
    // The part runs from the first icon: with current 4 it holds five points, icons 0 to 4.
    clearedPath.assign(fullPath.begin(), fullPath.begin() + cleared);

    iconLayer->removeAllChildrenWithCleanup(true);
    if (stageMenu) stageMenu->removeFromParentAndCleanup(true);
    stageMenu = Menu::create();
    stageMenu->setPosition(0, 0);

    for (int j = 0; j < kStagesPerWorld; ++j) {
        // Every fourth icon is a boss: j = 3, 7 and 11.
        const bool boss = isBossStage(j);
        // Three states: cleared before current, open at current, disabled after it. The second
        // test is reached only when j is not below current, so there it means equal.
        const char* image = j < current     ? (boss ? "mainUI/QD/icon_clear_2.png" : "mainUI/QD/icon_clear_1.png")
                            : j <= current ? (boss ? "mainUI/QD/icon_boss.png" : "mainUI/QD/icon_battle.png")
                                           : (boss ? "mainUI/QD/icon_boss_disable.png" : "mainUI/QD/icon_battle_disable.png");
        const Point at = fullPath[static_cast<size_t>(j)];
        Sprite* icon = Sprite::create(image);
        icon->setPosition(at);
        icon->setTag(kIconTagBase + j);
        iconLayer->addChild(icon, 1);
        if (j == current) {
            icon->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(0.4f, 1.2f), DelayTime::create(0.1f),
                                                                   ScaleTo::create(0.2f, 1.0f), DelayTime::create(0.1f))));
        }
        // Later stages get no touch item at all, which is what keeps them locked. Cleared stages
        // keep theirs and can be played again.
        if (j <= current) {
            MenuItemImage* item = MenuItemImage::create("mainUI/QD/rect86.png", "mainUI/QD/rect86.png", this,
                                                        menu_selector(LayerStageSelectSS::stageSelected));
            item->setTag(world * kStagesPerWorld + j);
            item->setPosition(at);
            stageMenu->addChild(item);
        }
        char text[16];
        std::snprintf(text, sizeof text, "stage %d", j + 1);
        LabelTTF* label = LabelTTF::create(text, "fonts/SangSangTitleB.ttf", static_cast<float>(DeviceConfig::getTTFSize(14)));
        label->setColor(Color3B(139, 69, 19));
        label->setPosition(at.x, at.y - DeviceConfig::relativePixel(50));
        label->setTag(kLabelTagBase + j);
        iconLayer->addChild(label, 2);
    }
    addChild(stageMenu.get(), 4);
    drawPaths();
}

void LayerStageSelectSS::drawPaths()
{
    // A draw node keeps what was drawn before, so it is emptied first. The order below then
    // matters: the wide dark band, the narrow light line on top, and the cleared part over that
    // line.
    pathNode->clear();
    pathNode->setVisible(pathDrawing);
    const float thick = DeviceConfig::relativePixel(30);
    const float thin = DeviceConfig::relativePixel(10);
    pathNode->drawPolyline(fullPath, thick, Color4B(186, 119, 61, 255));
    pathNode->drawPolyline(fullPath, thin, Color4B(210, 181, 135, 255));
    // With current 0 there is a single point and so no line to draw.
    if (clearedPath.size() >= 2) pathNode->drawPolyline(clearedPath, thin, Color4B(77, 213, 255, 255));
}

Node* LayerStageSelectSS::getIcon(int j) const
{
    return iconLayer ? iconLayer->getChildByTag(kIconTagBase + j) : nullptr;
}

void LayerStageSelectSS::stageSelected(Ref* sender)
{
    auto* item = dynamic_cast<Node*>(sender);
    if (item) startStage(item->getTag());
}

// The tag is a zero-based stage index. One outside the stage table is moved to the nearest valid
// stage and logged with one-based numbers, as on the labels.
void LayerStageSelectSS::startStage(int tag)
{
    if (once) return;
    once = true;
    pathDrawing = false;
    if (pathNode) pathNode->setVisible(false);
    AudioEngine::getInstance()->playEffect("snd/suc.mp3");
    CharacterData* profile = CharacterData::sharedCharacterData();
    const int stage = std::clamp(tag, 0, VorlakGameStage::STAGE_COUNT - 1);
    if (stage != tag) ENGINE_LOG("stage map: stage %d is not in the stage table; stage %d starts", tag + 1, stage + 1);
    // Stored before the battle scene is created, because the create call is given no stage.
    profile->currentStage = stage;
    // The battle takes the place of the select screens: leaving it opens a new main menu.
    Director::getInstance()->replaceScene(TransitionFade::create(0.7f, SceneGameVorlak::create()));
}
