/*
 * Types script lines onto a board and turns touches into calls on the host. setTutorial stores the
 * chapter and line in the host and asks it to progress; the host can then use showScript, which
 * arms a repeating timer, or showCursor, which can mark a target. A touch is tested against the
 * target first, then finishes a line still being typed, and otherwise asks the host for the next
 * step. showScript ends target mode, so the two modes replace each other.
 */
#include "menus/LayerTutorial.h"

#include "Framework/DeviceConfig.h"
#include "Framework/TamRix.h"
#include "core/CharacterData.h"
#include "core/JsonClient.h"
#include "menus/TutorialDelegate.h"

#include "engine/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Macros.h"
#include "engine/input/Touch.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace engine;

namespace {

const char* const kTypingSound = "snd/s_36.mp3";

// A move down by 20 and back, eased, for ever: the finger and the arrow bob with it.
RepeatForever* bobbing()
{
    const float d = DeviceConfig::relativePixel(20);
    return RepeatForever::create(Sequence::create(EaseBackOut::create(MoveBy::create(0.6f, Point(0, -d))),
                                                  EaseBackOut::create(MoveBy::create(1.0f, Point(0, d)))));
}

} // namespace

bool LayerTutorial::init()
{
    winSize = DeviceConfig::winSize;
    if (!initWithColor(Color4B(0, 0, 0, 100), winSize.width, winSize.height)) return false;
    const float cx = winSize.width / 2;

    board = Sprite::create("mainUI/tutorial/tutorial_pop_bg.png");
    DeviceConfig::setPosition(cx, 320, board.get());
    addChild(board.get());

    // Not added to the layer here: fingerAction adds and removes it, and the RefPtr keeps it alive
    // in between.
    finger = Sprite::create("mainUI/tutorial/cursor_finger.png");
    DeviceConfig::setPosition(cx + 380, 230, finger.get());

    circle = Sprite::create("mainUI/tutorial/cursor_circle.png");
    DeviceConfig::setPosition(cx, 320, circle.get());
    circle->setVisible(false);
    addChild(circle.get());

    arrow = Sprite::create("mainUI/tutorial/arrow.png");
    DeviceConfig::setPosition(cx, 320, arrow.get());
    arrow->setVisible(false);
    addChild(arrow.get());

    textSize = static_cast<float>(DeviceConfig::getTTFSize(14));
    return true;
}

void LayerTutorial::onEnter()
{
    LayerColor::onEnter();
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    // onTouchBegan returns true on every path, so with swallowing on, touches do not pass through
    // to what lies below.
    setSwallowsTouches(true);
    setTouchEnabled(true);
}

void LayerTutorial::onExit()
{
    // Leaving in the middle of a line must not leave the typing sound looping or the timer armed.
    stopTypingSound();
    unschedule(schedule_selector(LayerTutorial::showScriptAction));
    setTouchEnabled(false);
    LayerColor::onExit();
}

void LayerTutorial::setTutorial(int chapter, TutorialDelegate* delegate, int progress)
{
    host = delegate;
    targetTouchCount = 0;
    // The flag starts out false, so a tap advances nothing until a tutorial has been set.
    progressTouchArmed = true;
    if (!host) return;
    // Both numbers must be in the host before progressTutorial, which takes no arguments.
    host->setTutorialNo(chapter);
    host->setTutorialProgressNo(progress);
    host->progressTutorial();
}

std::string LayerTutorial::getScript(int chapter, int progress)
{
    // Chapters count from 0 but the files from 1: chapter 0 reads tutorialScript1.json. Excluding
    // a negative progress here is what makes the unsigned casts below valid.
    if (chapter < 0 || chapter >= CharacterData::TUTORIAL_MAX || progress < 0) {
        ENGINE_LOG("tutorial: no script for chapter %d, line %d", chapter, progress);
        return std::string();
    }
    char path[64];
    std::snprintf(path, sizeof path, "scripts/tutorialScript%d.json", chapter + 1);
    Json::Value root;
    if (!JsonClient::readJson(path, root) || !root.isObject()) return std::string();
    const Json::Value& scripts = root["scripts"];
    if (!scripts.isArray() || static_cast<Json::ArrayIndex>(progress) >= scripts.size()) return std::string();
    const Json::Value& line = scripts[static_cast<Json::ArrayIndex>(progress)];
    if (!line.isString()) {
        ENGINE_LOG("%s: line %d is not a text, skipped", path, progress);
        return std::string();
    }
    return line.asString();
}

std::string LayerTutorial::wellFormedPrefix(const std::string& text)
{
    // Steps over one whole character at a time and stops at the first bad one. For the bytes 41 C3
    // A9 FF, i goes 0, 1, 3 and the result is the first 3 bytes.
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        size_t len = 0;
        unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
        // A zero byte ends the text, because showScriptAction hands it on as a C string, which
        // would end there too.
        if (c == 0) break;
        if (c < 0x80) len = 1;
        else if (c >= 0xC2 && c <= 0xDF) len = 2;
        else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            // E0 and F0 need a higher second byte to rule out overlong forms, ED a lower one to
            // rule out surrogates, and F4 a lower one to stay within U+10FFFF.
            if (c == 0xE0) lo = 0xA0;
            if (c == 0xED) hi = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            if (c == 0xF0) lo = 0x90;
            if (c == 0xF4) hi = 0x8F;
        } else break;
        // A character cut off by the end of the text, such as E2 82 alone, is left out whole.
        if (i + len > n) break;
        bool ok = true;
        for (size_t k = 1; k < len && ok; ++k) {
            const unsigned char b = s[i + k];
            ok = k == 1 ? (b >= lo && b <= hi) : (b >= 0x80 && b <= 0xBF);
        }
        if (!ok) break;
        i += len;
    }
    return text.substr(0, i);
}

void LayerTutorial::showScript(int chapter, int progress)
{
    const std::string raw = getScript(chapter, progress);
    currentText = wellFormedPrefix(raw);
    if (currentText.size() != raw.size())
        ENGINE_LOG("tutorial chapter %d line %d: text is not UTF-8 after byte %zu; shown up to there", chapter,
                   progress, currentText.size());
    fingerAction(true);
    // From here touches advance the script again, even when the new line turns out empty. An empty
    // line returns below with the previous label still in place.
    targetOn = false;
    if (currentText.empty()) return;

    if (textLabel) textLabel->removeFromParentAndCleanup(true);
    textLabel = LabelTTF::create("", "fonts/SangSangTitleB.ttf", textSize,
                                 Size(DeviceConfig::relativePixel(560), 4 * textSize), TextAlignment::Left,
                                 VerticalTextAlignment::Top);
    textLabel->setColor(Color3B(255, 255, 255));
    textLabel->setAnchorPoint(Point(0.5f, 0.5f));
    DeviceConfig::setPosition(winSize.width / 2, 300, textLabel.get());
    addChild(textLabel.get());

    // Must come before the count is reset: the first typing step starts a new loop and overwrites
    // the handle, after which the old loop could not be stopped.
    stopTypingSound();
    typedCount = 0;
    schedule(schedule_selector(LayerTutorial::showScriptAction), kTypeInterval);
}

void LayerTutorial::showScriptAction(float)
{
    if (typedCount == 0) typingSound = AudioEngine::getInstance()->playEffect(kTypingSound, true);
    const int length = static_cast<int>(currentText.size());
    // typedCount counts characters while length counts bytes; with multi-byte text the end is
    // reached through n, well before the cap. At 0.05 seconds a step, 20 characters take about one
    // second.
    typedCount = std::min(typedCount + 1, length);
    const int n = TamRix::getByteCountForCharCount(currentText.c_str(), typedCount);
    if (n > 0 && textLabel) textLabel->setString(currentText.substr(0, static_cast<size_t>(n)));
    // The text is well formed, so n reaches its length; the second test is a guard, not the rule.
    if (n >= length || typedCount >= length) showScriptActionEnd();
}

void LayerTutorial::showScriptActionEnd()
{
    fingerAction(false);
    stopTypingSound();
    unschedule(schedule_selector(LayerTutorial::showScriptAction));
}

void LayerTutorial::stopTypingSound()
{
    // Zero stands for no sound, so repeated calls are harmless and callers need not check whether
    // a line was typing.
    if (typingSound != 0) AudioEngine::getInstance()->stopEffect(typingSound);
    typingSound = 0;
}

bool LayerTutorial::isTyping() const
{
    // Judged by the typing step itself: a finger left bobbing by an empty line must not swallow
    // every later touch.
    return isScheduled(schedule_selector(LayerTutorial::showScriptAction));
}

void LayerTutorial::fingerAction(bool on)
{
    if (!finger) return;
    finger->stopAllActions();
    if (!on) {
        if (finger->getParent()) finger->removeFromParentAndCleanup(true);
        return;
    }
    // MoveBy is relative, so a bob stopped halfway would leave the finger displaced; each start
    // therefore resets its place.
    DeviceConfig::setPosition(winSize.width / 2 + 380, 230, finger.get());
    if (!finger->getParent()) addChild(finger.get());
    Action* bob = bobbing();
    bob->setTag(kFingerActionTag);
    finger->runAction(bob);
}

void LayerTutorial::showCursor(const Point& p, bool keepBoard, bool isTarget)
{
    // A call with isTarget false moves the circle but leaves an earlier target and its arrow as
    // they were.
    DeviceConfig::setPosition(p.x, p.y, circle.get());
    circle->setVisible(true);
    circle->stopAllActions();
    circle->setScale(1.0f);
    circle->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(0.5f, 1.2f), ScaleTo::create(0.5f, 1.0f))));
    if (isTarget) {
        targetOn = true;
        // Read back from the circle, so the point is in this layer's coordinates, like the
        // converted touch it is compared with.
        targetPoint = circle->getPosition();
        arrow->stopAllActions();
        DeviceConfig::setPosition(p.x, p.y + 70, arrow.get());
        arrow->setVisible(true);
        Action* bob = bobbing();
        bob->setTag(kArrowActionTag);
        arrow->runAction(bob);
    }
    if (!keepBoard) showBoard(false);
}

void LayerTutorial::closeCursor()
{
    // Only the pictures go; targetOn stays set until the next showScript.
    circle->stopAllActions();
    circle->setVisible(false);
    arrow->stopAllActions();
    arrow->setVisible(false);
}

void LayerTutorial::showBoard(bool visible)
{
    if (board) board->setVisible(visible);
    if (finger) finger->setVisible(visible);
    if (textLabel) textLabel->setVisible(visible);
}

void LayerTutorial::clearProgressTouch()
{
    progressTouchArmed = true;
}

bool LayerTutorial::onTouchBegan(Touch* touch)
{
    if (targetOn) {
        const Point at = convertToNodeSpace(touch->getLocation());
        // Half the side of a square around the target: with 50, a touch 40 right and 50 up counts,
        // one 51 away on either axis does not.
        const float half = DeviceConfig::relativePixel(kTargetHalfSide);
        if (std::abs(at.x - targetPoint.x) <= half && std::abs(at.y - targetPoint.y) <= half && host) {
            // The host receives 0 for the first hit. The count is raised before the call, so a
            // host that calls setTutorial from inside it keeps the reset to 0.
            const int count = targetTouchCount++;
            host->touchTutorial(host->getTutorialNo(), count);
        }
        return true;
    }
    if (isTyping()) {
        if (textLabel && textLabel->getString().size() < currentText.size()) {
            // The first touch during typing completes the line; it takes another one to move on.
            textLabel->setString(currentText);
            showScriptActionEnd();
        }
        return true;
    }
    if (progressTouchArmed) {
        // Disarmed for 0.3 seconds so a quick double tap does not skip a line, and before the host
        // is called.
        progressTouchArmed = false;
        runAction(Sequence::create(DelayTime::create(0.3f), CallFunc::create([this] { clearProgressTouch(); })));
        if (host) host->progressTutorial();
    }
    return true;
}
