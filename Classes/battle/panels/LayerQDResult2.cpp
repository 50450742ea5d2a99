/*
 * Settles a finished run in init, turning coins, kills and damage into gold, experience and a
 * score. Entering then freezes the field and plays a zoom, whose last step starts the counting of
 * four figures, one after another. OK posts the score and fades the panel out or, when the user
 * name is too short, opens the name entry instead. Leaving the stage lifts the freeze, stops the
 * sound and cancels a post still under way.
 */
#include "battle/panels/LayerQDResult2.h"

#include "Framework/DeviceConfig.h"
#include "battle/LayerGameVorlakField.h"
#include "battle/panels/LayerKeyInputScore.h"
#include "battle/sheets/EffectNumber.h"
#include "battle/sheets/VorlakBatchNodeEffet.h"
#include "core/CharacterData.h"
#include "core/ComponentSystem.h"
#include "core/GameVorlakBattleManager.h"
#include "core/GameVorlakDirector.h"
#include "core/GameVorlakSystem.h"
#include "menus/RESTInterface.h"

#include "engine/Actions.h"
#include "engine/audio/AudioEngine.h"

#include <json/value.h>
#include <json/writer.h>

#include <cmath>
#include <string>

using namespace engine;

namespace {

std::string number(int v)
{
    return std::to_string(v);
}

AudioEngine* audio()
{
    return AudioEngine::getInstance();
}

} // namespace

LayerQDResult2::LayerQDResult2() = default;
LayerQDResult2::~LayerQDResult2() = default;

// Adds one unit at the lowest decimal place where the two numbers differ, so the lower digits
// settle before the higher ones move. From 0 towards 250 the steps are 10, 20, 30, 40, 50, 150,
// 250.
void LayerQDResult2::incDiffNum(int& shown, int target)
{
    if (shown == target) return;
    // Only counting up from 0 is meant; a counter above its target jumps there.
    if (shown > target || target < 0) {
        shown = target;
        return;
    }
    // Wider than int because the modulus can reach 10000000000 when two ten-digit numbers differ
    // only in their first digit. The equality test above guarantees that the loop finds a
    // difference.
    long long m = 10;
    while (shown % m == target % m) m *= 10;
    shown = static_cast<int>(shown + m / 10);
    if (shown > target) shown = target;
}

bool LayerQDResult2::init()
{
    const Size win = DeviceConfig::winSize;
    if (!initWithColor(Color4B(0, 0, 0, 0), win.width, win.height)) return false;
    setThisSpriteLayer();
    const float cx = win.width / 2;
    const auto dp = [](float v) { return DeviceConfig::relativePixel(v); };
    addSprite("mainUI/result/result_bg.png", Point(dp(cx + 19), dp(367)), 0);
    addBtn("mainUI/result/bt_ok_default.png", "mainUI/result/bt_ok_touch.png", Point(dp(cx + 16), dp(119)), kOkButton,
           ButtonLayerBtn::EFFECT_NONE, 0);

    CharacterData* profile = CharacterData::sharedCharacterData();
    GameVorlakBattleManager* battle = GameVorlakSystem::battleManager;
    // Without a battle manager the totals count as 0 and the panel is still built.
    const int coins = battle ? battle->getCoinTotal() : 0;
    const int kills = battle ? battle->getKilledTotal() : 0;
    const int damage = battle ? battle->getMonsterDamageTotal() : 0;
    // Coins were credited at each pickup too; the panel credits the run's total again.
    profile->gold += coins;
    // Experience grows with the logarithm of the kills: 0 kills give 299 and 80 kills give 460.
    // Adding 20 keeps the logarithm defined and positive at 0 kills.
    targetExp = static_cast<int>(std::log(static_cast<double>(kills) + 20.0) * 100.0);
    int level = 0, exp = 0, percent = 0;
    profile->addExp(targetExp, level, exp, percent);
    // The level is read after addExp, so a level gained from this run already counts. At level 50,
    // damage of 1000 scores 1500.
    const double wide = static_cast<double>(damage) * (profile->level * 0.01 + 1.0);
    // The limit is tested on the double, since converting a value beyond the int range is
    // undefined; larger scores stay at 2147483647.
    score = wide >= 2147483647.0 ? 2147483647 : static_cast<int>(wide);
    targetGold = coins;
    // The array order is the counting order: score, level, coins, experience. The targets must
    // follow the labels given to the counters in the class.
    counters[0].target = score;
    counters[1].target = profile->level;
    counters[2].target = coins;
    counters[3].target = targetExp;

    addLabel("0", "font/num_combo.fnt", Point(dp(cx + 25), dp(460)), LBL_SCORE, 10);
    setLabelAnchorPoint(Point(0.5f, 0), LBL_SCORE);
    setLabelScale(0.8f, LBL_SCORE);
    addLabel("0", "font/number_d.fnt", Point(dp(cx + 128), dp(376)), LBL_LEVEL, 10);
    addLabel("0", "mainUI/font/number_a.fnt", Point(dp(cx + 128), dp(325)), LBL_GOLD, 10);
    addLabel("0", "mainUI/font/number_a.fnt", Point(dp(cx + 128), dp(249)), LBL_EXP, 10);
    // Anchored on the right edge, these figures grow to the left as they gain digits.
    for (LABEL id : {LBL_LEVEL, LBL_GOLD, LBL_EXP}) setLabelAnchorPoint(Point(1, 0), id);
    addTTF("", "fonts/SangSangTitleB.ttf", Point(dp(cx + 16), dp(56)), DeviceConfig::getTTFSize(12), kPostStatusText);
    return true;
}

void LayerQDResult2::onEnter()
{
    ButtonLayer::onEnter();
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(-3);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    // The same code is handed to stopDelete in onExit, which ends this request.
    if (GameVorlakSystem::director) GameVorlakSystem::director->stopRequest(kStopRequest);
    if (GameVorlakSystem::componentSystem) {
        GameVorlakSystem::componentSystem->pauseEntityAction(true);
        // Remembered so that onExit resumes the entities only if this panel paused them.
        paused = true;
    }
    // Builds one zoom step with its sound in front. Four spinning steps of 0.2 s and a last one of
    // 0.1 s bring the panel to full size after 0.9 s, when appeared runs.
    const auto turn = [this](float scale, bool spin) -> FiniteTimeAction* {
        FiniteTimeAction* grow = ScaleTo::create(spin ? 0.2f : 0.1f, scale);
        FiniteTimeAction* step = spin ? static_cast<FiniteTimeAction*>(Spawn::create(RotateBy::create(0.2f, 360), grow)) : grow;
        return Sequence::create(CallFunc::create(this, callfunc_selector(LayerQDResult2::playRotatingSound)), step);
    };
    runAction(Sequence::create(turn(0.2f, true), turn(0.4f, true), turn(0.6f, true), turn(0.8f, true), turn(1.0f, false),
                               CallFunc::create(this, callfunc_selector(LayerQDResult2::appeared))));
}

void LayerQDResult2::onExit()
{
    if (GameVorlakSystem::director) GameVorlakSystem::director->stopDelete(kStopRequest);
    if (paused && GameVorlakSystem::componentSystem) GameVorlakSystem::componentSystem->pauseEntityAction(false);
    paused = false;
    setTouchEnabled(false);
    // The completion handler is a method of this panel, so a pending post must not report back
    // after it has left.
    GameVorlakSystem::_restInterfaceScore.cancelPost(REST_CMD_ADDSCORE);
    if (countSound) audio()->stopEffect(countSound);
    countSound = 0;
    unschedule(schedule_selector(LayerQDResult2::showResult));
    ButtonLayer::onExit();
}

void LayerQDResult2::playRotatingSound()
{
    audio()->playEffect("snd/s_63.wav");
}

void LayerQDResult2::appeared()
{
    audio()->playEffect("snd/s_64.wav");
    setOpacity(200);
    if (VorlakBatchNodeEffet* effects = GameVorlakSystem::batchNodeEffect) {
        const Point centre(DeviceConfig::relativePixel(DeviceConfig::winSize.width / 2), DeviceConfig::relativePixel(320));
        effects->playParticle(PARTICLE_RESULT_1, centre, false, nullptr, 1.0f);
        effects->playParticle(PARTICLE_RESULT_2, centre, false, nullptr, 2.5f);
    }
    schedule(schedule_selector(LayerQDResult2::showResult));
}

// Moves the first unfinished counter by one odometer step per call, so a figure starts only when
// those before it have arrived. A target of 0 is passed over and keeps the "0" its label was
// created with.
void LayerQDResult2::showResult(float)
{
    Counter* c = nullptr;
    for (Counter& candidate : counters)
        if (candidate.shown != candidate.target) {
            c = &candidate;
            break;
        }
    // With no counter left to raise, the method takes itself off the schedule.
    if (!c) {
        unschedule(schedule_selector(LayerQDResult2::showResult));
        return;
    }
    if (!countSound) countSound = audio()->playEffect("snd/s_65.mp3", true);
    incDiffNum(c->shown, c->target);
    setLabel(number(c->shown).c_str(), c->label);
    if (c->shown == c->target) {
        audio()->stopEffect(countSound);
        countSound = audio()->playEffect("snd/s_66.wav");
    }
}

// JsonCpp keeps object members sorted by key, so the written order does not depend on the order of
// these assignments.
std::string LayerQDResult2::scoreBody(int score)
{
    CharacterData* profile = CharacterData::sharedCharacterData();
    Json::Value body(Json::objectValue);
    body["country"] = "KR";
    body["score"] = score;
    body["name"] = profile->userName;
    body["char"] = profile->selectedCharacter;
    Json::Value items(Json::arrayValue);
    for (int i = 0; i < 3; ++i) items.append(0);
    body["item"] = items;
    return Json::StyledWriter().write(body);
}

void LayerQDResult2::sendScore()
{
    // A score is posted once per run, however often OK is pressed.
    if (posted) return;
    // Set before the post is tried and left set if it is refused, so a further press does not send
    // again.
    posted = true;
    ++postCount;
    postStatus = "";
    const std::string body = scoreBody(score);
    if (!GameVorlakSystem::_restInterfaceScore.postReqAddScore(this, rest_selector(LayerQDResult2::onReqAddScoreCompleted),
                                                              body.c_str()))
        postStatus = "score not posted: a post is already on its way";
    setTTF(postStatus.c_str(), kPostStatusText);
}

void LayerQDResult2::onReqAddScoreCompleted(RESTInterface*, const REST_RESULT& result)
{
    postStatus = result.ok ? "score posted" : "score not posted: " + result.error;
    setTTF(postStatus.c_str(), kPostStatusText);
    ENGINE_LOG("ranking: %s", postStatus.c_str());
}

void LayerQDResult2::buttonSelected(int id)
{
    if (id != kOkButton) return;
    // The length is counted by size(), so a name needs at least 3 units of storage, which need not
    // be 3 visible characters.
    if (CharacterData::sharedCharacterData()->userName.size() > 2) {
        sendScore();
        audio()->playEffect("snd/suc.mp3");
        // Presses during the 0.7 s of delay and fade must not start a second closing sequence or
        // report the end of the game again.
        if (closing) return;
        closing = true;
        // A moment to read whether the score was posted before the panel fades.
        runAction(Sequence::create(DelayTime::create(0.6f), FadeOut::create(0.1f), CallFunc::create(this, callfunc_selector(LayerQDResult2::removeThis))));
        if (GameVorlakSystem::vorlakField) GameVorlakSystem::vorlakField->successedGame(0);
        return;
    }
    // Drops an entry layer that is still open, so repeated presses leave one on the panel.
    popKeyLayer();
    keyLayer = LayerKeyInputScore::create();
    keyLayer->setTotalPoint(score);
    addChild(keyLayer.get());
}

void LayerQDResult2::popKeyLayer()
{
    if (!keyLayer) return;
    keyLayer->detachKeyboard();
    // This local reference keeps the layer alive after the member is cleared, until it has been
    // taken off the panel.
    RefPtr<LayerKeyInputScore> entry = keyLayer;
    keyLayer.reset();
    entry->removeFromParentAndCleanup(true);
}

void LayerQDResult2::removeThis()
{
    unschedule(schedule_selector(LayerQDResult2::showResult));
    setVisible(false);
    closeLayer();
}
