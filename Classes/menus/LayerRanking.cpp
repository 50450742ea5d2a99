/*
 * Builds the ranking panel once and refills it whenever it enters the stage. The rows live in a
 * content layer inside a scroll view; refreshing them yields their height, from which the scroll
 * offset is set. The content also reports through a listener whether the ranking is unavailable,
 * and that shows or hides the status line.
 */
#include "menus/LayerRanking.h"

#include "Framework/DeviceConfig.h"
#include "core/CharacterData.h"
#include "menus/RankScrollLayer.h"

#include "engine/scene/Sprite.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

namespace {

// Language 1 and any value outside the known ones get the English text, so no range check is
// needed.
const char* unavailableText(int language)
{
    switch (language) {
    case 0: return "랭킹을 불러올 수 없습니다.";
    case 2: return "ランキングを読み込めません。";
    default: return "The ranking is unavailable.";
    }
}

} // namespace

// Defined here because the header only forward-declares the types its RefPtr members hold, and
// releasing them needs the full types.
LayerRanking::LayerRanking() = default;
LayerRanking::~LayerRanking() = default;

bool LayerRanking::init()
{
    winSize = DeviceConfig::winSize;
    if (!initWithColor(Color4B(0, 0, 0, 0), winSize.width, winSize.height)) return false;
    const float cx = winSize.width / 2;
    Sprite* bg = Sprite::create("mainUI/rank/rank_friends_bg.png");
    DeviceConfig::setPosition(cx - 257, 329, bg);
    addChild(bg);
    Sprite* title = Sprite::create("mainUI/rank/title_ranking.png");
    DeviceConfig::setPosition(cx - 256, 523, title);
    addChild(title);

    content = RankScrollLayer::create();
    content->setAnchorPoint(Point(0, 0));
    content->setPosition(0, 0);
    content->setContentSize(Size(DeviceConfig::relativePixel(RankScrollLayer::kWidth),
                                 DeviceConfig::relativePixel(RankScrollLayer::kRowHeight * RankScrollLayer::kRows)));
    scroll = ScrollView::create(Size(DeviceConfig::relativePixel(kViewWidth), DeviceConfig::relativePixel(kViewHeight)),
                                content.get());
    scroll->setDirection(ScrollViewDirection::Vertical);
    placeScroll();
    addChild(scroll.get());
    scroll->setContentOffset(Point(0, 0), false);
    scroll->updateInset();

    status = LabelTTF::create(unavailableText(CharacterData::sharedCharacterData()->language), "fonts/SangSangTitleB.ttf",
                              static_cast<float>(DeviceConfig::getTTFSize(10)));
    DeviceConfig::setPosition(cx - 257, 160, status.get());
    status->setVisible(false);
    addChild(status.get(), 1);
    LabelTTF* line = status.get();
    // The listener holds a bare pointer and no reference, so the label must live as long as the
    // content can call it.
    content->setStatusListener([line](bool unavailable) { line->setVisible(unavailable); });
    return true;
}

void LayerRanking::placeScroll()
{
    DeviceConfig::setPosition(winSize.width / 2 - 428, 178, scroll.get());
}

void LayerRanking::onEnter()
{
    LayerColor::onEnter();
    // onExit moves the scroll view to the origin, so its place has to be set again on each entry.
    placeScroll();
    refreshScroll();
}

void LayerRanking::onExit()
{
    scroll->setPosition(0, 0);
    scroll->setContentOffset(Point(0, 0), false);
    LayerColor::onExit();
}

void LayerRanking::refreshScroll()
{
    const int h = content->refresh();
    // A negative offset pulls the content down until its top rows show: at a scale of 1, a height
    // of 1000 gives -(1000 - 300) = -700.
    scroll->setContentOffset(Point(0, -(static_cast<float>(h) - DeviceConfig::relativePixel(300))), false);
    scroll->updateInset();
}
