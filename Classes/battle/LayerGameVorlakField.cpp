#include "battle/LayerGameVorlakField.h"

using namespace engine;

LayerGameVorlakField::LayerGameVorlakField() = default;

LayerGameVorlakField::~LayerGameVorlakField() = default;

bool LayerGameVorlakField::init()
{ return Layer::init(); }

void LayerGameVorlakField::onEnter()
{ Layer::onEnter(); }

void LayerGameVorlakField::onExit()
{ Layer::onExit(); }

void LayerGameVorlakField::onTouchesBegan(const std::vector<engine::Touch*>&)
{}

void LayerGameVorlakField::onTouchesMoved(const std::vector<engine::Touch*>&)
{}

void LayerGameVorlakField::onTouchesEnded(const std::vector<engine::Touch*>&)
{}

void LayerGameVorlakField::onTouchesCancelled(const std::vector<engine::Touch*>&)
{}

bool LayerGameVorlakField::onTouchBegan(engine::Touch*)
{ return false; }

void LayerGameVorlakField::onTouchMoved(engine::Touch*)
{}

void LayerGameVorlakField::onTouchEnded(engine::Touch*)
{}

void LayerGameVorlakField::onTouchCancelled(engine::Touch*)
{}

void LayerGameVorlakField::progressTutorial()
{}

void LayerGameVorlakField::stopTutorial()
{}

void LayerGameVorlakField::touchTutorial(int, int)
{}

void LayerGameVorlakField::initField()
{}

void LayerGameVorlakField::clearField()
{}

void LayerGameVorlakField::initBackground()
{}

void LayerGameVorlakField::initGameWorld()
{}

void LayerGameVorlakField::initUI()
{}

void LayerGameVorlakField::addPlayer(int, const engine::Point&)
{}

void LayerGameVorlakField::deletePlayer()
{}

void LayerGameVorlakField::playerInit()
{}

VorlakPlayer* LayerGameVorlakField::getPlayer()
{ return nullptr; }

engine::Point LayerGameVorlakField::getPlayerPosition()
{ return engine::Point(); }

engine::Point LayerGameVorlakField::getPlayerGuardPosition(int)
{ return engine::Point(); }

bool LayerGameVorlakField::usedItem(int) const
{ return false; }

void LayerGameVorlakField::pauseActionPlayer(bool)
{}

void LayerGameVorlakField::pauseTimer(bool)
{}

int LayerGameVorlakField::getPlayTime() const
{ return 0; }

void LayerGameVorlakField::setBgUpperColor(const engine::Color3B&, uint8_t)
{}

void LayerGameVorlakField::setBgOffset(float)
{}

void LayerGameVorlakField::changeBg(const std::string&, const std::string&)
{}

void LayerGameVorlakField::openMarket()
{}

void LayerGameVorlakField::setPositionPlace()
{}

void LayerGameVorlakField::pressedArrowButton(bool, bool)
{}

void LayerGameVorlakField::pressedActionButton()
{}

void LayerGameVorlakField::pressedSkillButton()
{}

void LayerGameVorlakField::playBGMusic()
{}

void LayerGameVorlakField::playBGMIntro(bool)
{}

const char* LayerGameVorlakField::worldTrack(int)
{ return ""; }

void LayerGameVorlakField::showMapName()
{}

void LayerGameVorlakField::clearMapName()
{}

void LayerGameVorlakField::stageReady()
{}

void LayerGameVorlakField::readySnd(engine::Ref*)
{}

void LayerGameVorlakField::readyAppeared(engine::Ref*)
{}

void LayerGameVorlakField::endReadyAction()
{}

void LayerGameVorlakField::feverStart()
{}

void LayerGameVorlakField::bonusAppeared(engine::Ref*)
{}

void LayerGameVorlakField::endBonusAction()
{}

void LayerGameVorlakField::showFeverText()
{}

void LayerGameVorlakField::showFeverEffect()
{}

void LayerGameVorlakField::hideFeverText()
{}

void LayerGameVorlakField::endHideFeverText()
{}

void LayerGameVorlakField::showFerverMap(bool)
{}

void LayerGameVorlakField::feverScheduler(float)
{}

void LayerGameVorlakField::setFeverFadeout()
{}

void LayerGameVorlakField::showKilledText()
{}

void LayerGameVorlakField::showKilledEffect()
{}

void LayerGameVorlakField::hideKilledText()
{}

void LayerGameVorlakField::endHideKilledText()
{}

void LayerGameVorlakField::clearStage()
{}

void LayerGameVorlakField::endClearState()
{}

void LayerGameVorlakField::releaseRightEdge()
{}

void LayerGameVorlakField::reachedRightEdge()
{}

void LayerGameVorlakField::disappearedPlayer()
{}

void LayerGameVorlakField::showMapNameInter(int)
{}

void LayerGameVorlakField::showParticles(bool)
{}

void LayerGameVorlakField::showResult(bool)
{}

void LayerGameVorlakField::successedGame(int)
{}

void LayerGameVorlakField::popThisScene(engine::Ref*)
{}

void LayerGameVorlakField::failedGame()
{}

bool LayerGameVorlakField::showStoryPicture(int)
{ return false; }

void LayerGameVorlakField::initCutIn()
{}

void LayerGameVorlakField::cutInFrame(float)
{}

void LayerGameVorlakField::releaseSkillFocus(engine::Ref*)
{}

void LayerGameVorlakField::SpecialSkillFocus(bool)
{}

void LayerGameVorlakField::shakeFiled(int)
{}

void LayerGameVorlakField::attackShadowScheduler1(float)
{}

void LayerGameVorlakField::attackShadowScheduler2(float)
{}

bool LayerGameVorlakField::tutorialProcess(int)
{ return false; }

bool LayerGameVorlakField::isCutInRunning() const
{ return false; }

void LayerGameVorlakField::setWallClock(std::function<std::time_t()>)
{}

void LayerGameVorlakField::setPressClock(std::function<double()>)
{}

void LayerGameVorlakField::spendItems()
{}

void LayerGameVorlakField::startCutIn()
{}

void LayerGameVorlakField::dropInLetter(engine::Sprite*, float, int, engine::SEL_CallFuncO)
{}

void LayerGameVorlakField::playLetterSound(float, int)
{}

void LayerGameVorlakField::rescaleToWidth(engine::Sprite*) const
{}

void LayerGameVorlakField::stopFocusLoop()
{}

std::time_t LayerGameVorlakField::wallNow()
{ return 0; }

double LayerGameVorlakField::pressNow()
{ return 0; }

void LayerGameVorlakField::removeNode(Node*&) {}
