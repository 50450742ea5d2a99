/*
 * Checks when a field puts a story picture scene over the battle and what becomes of the battle
 * afterwards. Both tests enter a field, set the shared profile's stage to 3 and ask for a picture
 * with a choice number. They then step a frame, since the picture is expected as the running scene
 * only after that. Choice 1 leaves the picture running, while choice 0 ends with the battle scene
 * destroyed.
 */
#include "BattleFixture.h"

#include "battle/LayerGameVorlakField.h"
#include "battle/LayerStoryPicture.h"
#include "battle/SceneStoryPicture.h"
#include "core/CharacterData.h"
#include "core/GameVorlakSystem.h"

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

class StoryPictureTest : public BattleFixture {};

/// Tells when the scene it was added to is gone.
class GoneProbe : public Node {
public:
    explicit GoneProbe(bool& flag) : gone(flag) {}
    ~GoneProbe() override { gone = true; }

private:
    bool& gone;
};

TEST_F(StoryPictureTest, ShownOnceAtStageThreeAndKeptForChoicesOtherThanZeroAndThree)
{
    LayerGameVorlakField* field = enterField();
    Director* director = Director::getInstance();
    CharacterData* profile = CharacterData::sharedCharacterData();

    profile->currentStage = 2;
    EXPECT_FALSE(field->showStoryPicture(1));
    profile->currentStage = 3;
    // The refusal at stage 2 must not have used up the one showing, or this call would fail too.
    EXPECT_TRUE(field->showStoryPicture(1));
    EXPECT_FALSE(field->showStoryPicture(1));
    EXPECT_EQ(SceneStoryPicture::_value, 1);
    stepFrames(1);
    auto* picture = dynamic_cast<SceneStoryPicture*>(director->getRunningScene());
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture->getPictureLayer()->getPicture(), nullptr);
    EXPECT_EQ(picture->getPictureLayer()->getColor(), Color3B(255, 255, 255));
    EXPECT_FLOAT_EQ(audio->musicVolume(), 0.0f);

    runSeconds(5.5f);
    EXPECT_EQ(director->getRunningScene(), picture);

    // A result clears the flag, so the picture can come again.
    field->showResult(true);
    EXPECT_TRUE(field->showStoryPicture(1));
}

TEST_F(StoryPictureTest, ChoiceZeroLeavesTheBattleWithThePicture)
{
    LayerGameVorlakField* field = enterField();
    bool battleGone = false;
    auto* probe = new GoneProbe(battleGone);
    scene->addChild(probe);
    // The scene now holds the probe's only reference, so the probe dies when the scene drops its
    // children.
    probe->release();
    CharacterData::sharedCharacterData()->currentStage = 3;
    ASSERT_TRUE(field->showStoryPicture(0));
    stepFrames(1);
    runSeconds(5.2f);
    runSeconds(1.0f);
    // The picture and the battle under it are gone, not kept under whatever comes next.
    EXPECT_EQ(dynamic_cast<SceneStoryPicture*>(Director::getInstance()->getRunningScene()), nullptr);
    EXPECT_TRUE(battleGone);
}

} // namespace
