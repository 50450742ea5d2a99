/*
 * Plays the cleared-stage panel as a timed chain. onEnter starts the banner and schedules
 * updateContents to begin after it; the first tick dims the screen, creates the counter labels and
 * sends the rows sliding in, and a landing row starts its counter through appeardContent. Ticks go
 * on until the three counters equal their targets, then the buttons appear and the ticking stops.
 * The targets from setResult and setScore need to be in place before that, because the end test
 * compares for equality. A press on a button goes through clickedOk to the field layer while the
 * panel fades out and removes itself.
 */
#include "battle/hud/LayerQDResult.h"

#include "battle/LayerGameVorlakField.h"
#include "core/CharacterData.h"
#include "core/GameVorlakSystem.h"

#include "Framework/DropNode.h"
#include "Framework/CustomLabelBMFont.h"
#include "Framework/DeviceConfig.h"

#include "engine/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cstdio>

using namespace engine;

namespace {
constexpr int kStagesPerChapter = 12;
constexpr int kMaxShownSeconds = 3599;
// Heights of the four rows; updateContents places its number labels at the first three of these
// same heights, so change both together.
const float kRowY[4] = {468, 412, 356, 300};
const char* const kRowIcons[3] = {"mainUI/QD/clear_time.png", "mainUI/QD/clear_gold.png",
                                  "mainUI/QD/clear_score.png"};
// Button areas: left edges of exit, retry and next.
const float kButtonLeft[3] = {240, 414, 586};

CustomLabelBMFont* numberLabel(const char* text)
{
    CustomLabelBMFont* label = CustomLabelBMFont::create(text, "font/number_a.fnt");
    // Anchored at the right edge, so a growing number extends to the left and its last digit stays
    // put.
    label->setAnchorPoint(Point(1, 0.6f));
    label->setSpaceBTWLetters(8);
    label->setString(text);
    label->setScale(0.8f);
    return label;
}
} // namespace

LayerQDResult* LayerQDResult::create()
{
    return initAutoreleased(new LayerQDResult(), [](LayerQDResult* l) { return l->init(); });
}

LayerQDResult::~LayerQDResult()
{
    dropNode(stageLabel);
    dropNode(stageBack);
    for (Sprite*& row : rowBacks) dropNode(row);
    dropNode(timeLabel);
    dropNode(goldLabel);
    dropNode(scoreLabel);
    dropNode(clearText);
}

bool LayerQDResult::init()
{
    Size win = Director::getInstance()->getWinSizeInPixels();
    // Starts fully transparent; updateContents brings the dim in once the banner has played.
    if (!initWithColor(Color4B(0, 0, 0, 0), win.width, win.height)) return false;

    stageBack = Sprite::create("mainUI/QD/result_back_stage.png");
    DeviceConfig::setPositionRetain(391, 524, stageBack);
    addChild(stageBack);
    stageBack->setVisible(false);

    // currentStage counts from 0: 0 gives "1-1", 11 gives "1-12" and 12 gives "2-1". A negative
    // value is shown as stage 0.
    const int stage = std::max(CharacterData::sharedCharacterData()->currentStage, 0);
    char text[32];
    std::snprintf(text, sizeof text, "%d-%d", stage / kStagesPerChapter + 1, stage % kStagesPerChapter + 1);
    stageLabel = CustomLabelBMFont::create(text, "font/combo.fnt");
    stageLabel->retain();
    stageLabel->setPosition(DeviceConfig::relativePixel(130), stageBack->getContentSize().height / 2);
    stageLabel->setAnchorPoint(Point(0, 0.5f));
    stageLabel->setSpaceBTWLetters(20);
    stageLabel->setString(text);
    stageLabel->setColor(Color3B(255, 215, 0));
    stageBack->addChild(stageLabel);

    for (int i = 0; i < 4; ++i) {
        rowBacks[i] = Sprite::create("mainUI/QD/result_back_contents.png");
        DeviceConfig::setPositionRetain(487, kRowY[i], rowBacks[i]);
        addChild(rowBacks[i]);
        rowBacks[i]->setVisible(false);
        if (i < 3) {
            Sprite* icon = Sprite::create(kRowIcons[i]);
            icon->setPosition(DeviceConfig::relativePixel(10), rowBacks[i]->getContentSize().height / 2);
            icon->setAnchorPoint(Point(0, 0.4f));
            rowBacks[i]->addChild(icon);
        }
    }
    return true;
}

void LayerQDResult::registerWithTouchDispatcher()
{
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, false);
}

void LayerQDResult::onEnter()
{
    LayerColor::onEnter();
    setTouchEnabled(true);
    showClearText();
    // Interval 0 means a call every frame, the first one kBannerSeconds from now.
    schedule(schedule_selector(LayerQDResult::updateContents), 0, kRepeatForever, kBannerSeconds);
}

void LayerQDResult::onExit()
{
    setTouchEnabled(false);
    LayerColor::onExit();
}

// A negative target could never equal a counter that climbs from 0, and the buttons would never
// come, so both are raised to 0.
void LayerQDResult::setResult(int seconds, int coins)
{
    targetSeconds = std::max(seconds, 0);
    targetCoins = std::max(coins, 0);
}

void LayerQDResult::setScore(int score) { targetScore = std::max(score, 0); }

void LayerQDResult::showClearText()
{
    const float rp = DeviceConfig::relativePixel(1);
    dropNode(clearText);
    clearText = Sprite::create("mainUI/QD/txt_cleared.png");
    DeviceConfig::setPositionRetain(480, 420, clearText);
    clearText->setScale(2.0f);
    clearText->setOpacity(0);
    // Starts 100 units low, so the moves of +120 and -20 bring the banner to its set place before
    // the last -20 carries it out. The steps add up to 2.0 s, the same as kBannerSeconds.
    clearText->setPositionY(clearText->getPositionY() - 100 * rp);
    addChild(clearText);
    clearText->runAction(Sequence::create(
        Spawn::create(FadeIn::create(0.3f), MoveBy::create(0.3f, Point(0, 120 * rp))), DelayTime::create(0.1f),
        MoveBy::create(0.1f, Point(0, -20 * rp)), TintTo::create(0.6f, 255, 0, 0), TintTo::create(0.6f, 0, 0, 0),
        Spawn::create(FadeOut::create(0.3f), MoveBy::create(0.3f, Point(0, -20 * rp)))));
}

// Under a minute only the seconds are written: 5 gives 05" and 83 gives 1'23". Anything above 3599
// reads 59'59".
std::string LayerQDResult::formatTime(int seconds)
{
    char text[32];
    const int s = std::clamp(seconds, 0, kMaxShownSeconds);
    if (s >= 60)
        std::snprintf(text, sizeof text, "%d'%02d\"", s / 60, s % 60);
    else
        std::snprintf(text, sizeof text, "%02d\"", s);
    return text;
}

void LayerQDResult::updateContents(float)
{
    // Runs once. The labels must exist before showResultContents starts the rows, because
    // appeardContent and writeCounters use them unchecked.
    if (!contentsStarted) {
        contentsStarted = true;
        setOpacity(kDimOpacity);
        timeLabel = numberLabel("1'23\"");
        DeviceConfig::setPositionRetain(726, 468, timeLabel);
        addChild(timeLabel);
        timeLabel->setVisible(false);
        goldLabel = numberLabel("270");
        DeviceConfig::setPositionRetain(716, 412, goldLabel);
        addChild(goldLabel);
        goldLabel->setVisible(false);
        scoreLabel = numberLabel("4736");
        DeviceConfig::setPositionRetain(716, 356, scoreLabel);
        addChild(scoreLabel);
        scoreLabel->setVisible(false);
        shownSeconds = shownCoins = shownScore = 0;
        showResultContents();
    }

    // One step per tick and only for rows that have landed, so 83 seconds take 83 ticks.
    if (timeRunning && shownSeconds < targetSeconds) ++shownSeconds;
    if (goldRunning && shownCoins < targetCoins) ++shownCoins;
    if (scoreRunning && shownScore < targetScore) ++shownScore;
    writeCounters();

    // A target of 0 is met from the start, whether or not its row has landed.
    if (shownSeconds == targetSeconds && shownCoins == targetCoins && shownScore == targetScore) {
        struct Piece {
            const char* image;
            float x, y;
        };
        for (const Piece& p : {Piece{"mainUI/QD/item_line.png", 497, 187}, Piece{"mainUI/QD/bt_exit_default.png", 316, 138},
                               Piece{"mainUI/QD/bt_retry_default.png", 490, 138},
                               Piece{"mainUI/QD/bt_next_default.png", 662, 138}}) {
            Sprite* s = Sprite::create(p.image);
            DeviceConfig::setPosition(p.x, p.y, s);
            addChild(s);
        }
        finished = true;
        unschedule(schedule_selector(LayerQDResult::updateContents));
    }
}

void LayerQDResult::writeCounters()
{
    if (timeRunning) timeLabel->setString(formatTime(shownSeconds).c_str());
    if (goldRunning) goldLabel->setString(std::to_string(shownCoins).c_str());
    if (scoreRunning) scoreLabel->setString(std::to_string(shownScore).c_str());
}

void LayerQDResult::showResultContents()
{
    AudioEngine::getInstance()->playEffect("snd/s_28.mp3");
    const float shift = DeviceConfig::relativePixel(960);
    Sprite* pieces[5] = {stageBack, rowBacks[0], rowBacks[1], rowBacks[2], rowBacks[3]};
    const int tags[5] = {ROW_NONE, ROW_TIME, ROW_GOLD, ROW_SCORE, ROW_NONE};
    for (int i = 0; i < 5; ++i) {
        Sprite* piece = pieces[i];
        const Point home = piece->getPosition();
        piece->setPosition(home.x - shift, home.y);
        piece->setVisible(true);
        const int tag = tags[i];
        // Each piece starts 0.2 s after the one before and slides for 0.5 s: the stage plate lands
        // at 0.7 s, the time row at 0.9 and the last row at 1.5.
        piece->runAction(Sequence::create(DelayTime::create(0.2f * float(i + 1)),
                                          EaseBackOut::create(MoveTo::create(0.5f, home)),
                                          CallFunc::create([this, tag] { appeardContent(tag); })));
    }
}

void LayerQDResult::appeardContent(int tag)
{
    switch (tag) {
    case ROW_TIME:
        timeRunning = true;
        timeLabel->setVisible(true);
        break;
    case ROW_GOLD:
        goldRunning = true;
        goldLabel->setVisible(true);
        break;
    case ROW_SCORE:
        scoreRunning = true;
        scoreLabel->setVisible(true);
        break;
    default:
        break;
    }
    // Writes the value at once, even when ticking has already stopped, so the placeholder text
    // given at creation does not remain on show.
    writeCounters();
}

bool LayerQDResult::onTouchBegan(Touch* touch)
{
    const float rp = DeviceConfig::relativePixel(1);
    for (int code = CODE_EXIT; code <= CODE_NEXT; ++code) {
        // The areas are 152 by 70 around the button sprites' centres: exit covers 240 to 392, and
        // 316 is its middle.
        const Rect area(kButtonLeft[code] * rp, 103 * rp, 152 * rp, 70 * rp);
        if (area.containsPoint(touch->getLocation())) {
            clickedOk(code);
            break;
        }
    }
    // Returned even after a hit: the press alone does the work and no release is waited for.
    return false;
}

void LayerQDResult::clickedOk(int code)
{
    AudioEngine::getInstance()->playEffect("snd/suc.mp3");
    LayerGameVorlakField* field = GameVorlakSystem::vorlakField;
    // The sound has played by now, even for a press that is refused. clicked stays set, so
    // successedGame gets at most one code per panel; a press during a skill event is dropped and
    // may be repeated.
    if (clicked || (field && field->getSkillEvent())) return;
    clicked = true;
    runAction(Sequence::create(FadeOut::create(0.8f), CallFunc::create(this, callfunc_selector(LayerQDResult::removeThis))));
    // Called at once, not after the fade; without a field the panel still fades and goes.
    if (field) field->successedGame(code);
}

void LayerQDResult::removeThis()
{
    setVisible(false);
    removeFromParentAndCleanup(true);
}
