/*
 * Drives the audio engine against a recording backend that logs device calls as text, so music,
 * volume and effect behaviour can be checked without sound. The fixture installs a new backend
 * before each test and destroys the engine afterwards, because the engine is a shared instance
 * whose state would otherwise leak from one test to the next. Tests act through the engine and
 * then compare its answers with the backend's log and state. The last two tests cover the choice
 * of a silent backend when no device opens, and the mixer decoding real WAV data.
 */
#include "engine/audio/AudioEngine.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// A short mono 16-bit WAV of silence.
void writeWav(const fs::path& path, uint32_t samples = 4410)
{
    // Both helpers copy the integer's bytes in host order, which matches the little-endian fields
    // of a WAV header on a little-endian machine.
    auto u32 = [](std::ofstream& o, uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& o, uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream o(path, std::ios::binary);
    // One mono 16-bit sample takes two bytes, so the default 4410 samples give 8820 bytes, a tenth
    // of a second at 44100 Hz.
    uint32_t data = samples * 2;
    o.write("RIFF", 4);
    // The RIFF size leaves out its own first eight bytes: 36 remaining header bytes plus the data,
    // 8856 for the default length.
    u32(o, 36 + data);
    o.write("WAVEfmt ", 8);
    // A 16-byte format block: PCM, one channel, 44100 samples a second, 88200 bytes a second, two
    // bytes per sample frame, 16 bits per sample. The byte rate is 44100 * 2, so these fields must
    // change together.
    u32(o, 16);
    u16(o, 1);
    u16(o, 1);
    u32(o, 44100);
    u32(o, 88200);
    u16(o, 2);
    u16(o, 16);
    o.write("data", 4);
    u32(o, data);
    std::vector<char> zeros(data, 0);
    o.write(zeros.data(), zeros.size());
}

class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes running at the same time out of each other's folder.
        dir_ = fs::temp_directory_path() / ("vorlak-audio-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        // One byte of content is enough here: the recording backend plays these names without
        // decoding them, but a file that does not exist is refused.
        for (const char* name : {"bgm1.mp3", "bgm2.mp3", "hit.wav", "coin.wav"}) std::ofstream(dir_ / name) << "x";
        missesBefore_ = FileUtils::getInstance()->getMissedFiles();
        audio_ = AudioEngine::getInstance();
        // This raw pointer refers to the backend installed now. A test that installs another one
        // must go on with that one's pointer.
        rec_ = audio_->useRecordingBackend();
    }

    void TearDown() override
    {
        AudioEngine::destroyInstance();
        Director::destroyInstance();
        // Misses of names this test made up are not the content's.
        FileUtils* fu = FileUtils::getInstance();
        // Clearing first and then adding the saved names back leaves exactly the misses that were
        // there before the test.
        fu->clearMisses();
        for (const std::string& m : missesBefore_) fu->recordMiss(m);
        // With an error code the removal reports failure instead of throwing out of the teardown.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    std::string file(const char* name) const { return (dir_ / name).string(); }

    fs::path dir_;
    std::set<std::string> missesBefore_;
    AudioEngine* audio_ = nullptr;
    RecordingAudioBackend* rec_ = nullptr;
};

TEST_F(AudioEngineTest, MusicReplacesPausesAndResumesWhereItWas)
{
    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> calls;
        bool playing;
        const char* current;  // leaf of the track the device holds, "" for none
    };
    // The steps run in order on one engine, and each starts from the state the previous one left,
    // so reordering them changes what is expected.
    std::vector<Step> steps = {
        {"play", [&] { audio_->playBackgroundMusic(file("bgm1.mp3"), true); }, {"playMusic bgm1.mp3 loop=1"}, true, "bgm1.mp3"},
        {"pause", [&] { audio_->pauseBackgroundMusic(); }, {"pauseMusic"}, false, "bgm1.mp3"},
        {"resume continues, no restart", [&] { audio_->resumeBackgroundMusic(); }, {"resumeMusic"}, true, "bgm1.mp3"},
        {"another track replaces", [&] { audio_->playBackgroundMusic(file("bgm2.mp3")); }, {"playMusic bgm2.mp3 loop=0"}, true, "bgm2.mp3"},
        {"stop", [&] { audio_->stopBackgroundMusic(); }, {"stopMusic"}, false, ""},
        {"resume after stop stays stopped", [&] { audio_->resumeBackgroundMusic(); }, {"resumeMusic"}, false, ""},
        {"play again", [&] { audio_->playBackgroundMusic(file("bgm1.mp3")); }, {"playMusic bgm1.mp3 loop=0"}, true, "bgm1.mp3"},
        {"missing file stops the old track", [&] { audio_->playBackgroundMusic(file("nope.mp3")); }, {"stopMusic"}, false, ""},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // An empty log before the step means the comparison covers that step's calls alone, extra
        // ones included.
        rec_->clearCalls();
        s.act();
        EXPECT_EQ(rec_->calls(), s.calls);
        EXPECT_EQ(audio_->isBackgroundMusicPlaying(), s.playing);
        // With no track held the path is empty and so is its filename, which matches the "" in the
        // table.
        EXPECT_EQ(fs::path(rec_->currentMusic()).filename().string(), s.current);
    }
    // The miss is recorded under the full path that was asked for.
    EXPECT_EQ(FileUtils::getInstance()->getMissedFiles().count(file("nope.mp3")), 1u);
}

TEST_F(AudioEngineTest, VolumesAreClampedAndKept)
{
    struct Case {
        float in;
        float out;
    };
    // NAN needs its own case because comparisons with it are false, so a clamp built from plain
    // comparisons could let it through. It has to come out as 0.
    const std::vector<Case> cases = {{0.5f, 0.5f}, {-0.2f, 0.0f}, {1.7f, 1.0f}, {0.0f, 0.0f}, {NAN, 0.0f}, {1.0f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        audio_->setBackgroundMusicVolume(c.in);
        audio_->setEffectsVolume(c.in);
        EXPECT_FLOAT_EQ(audio_->getBackgroundMusicVolume(), c.out);
        EXPECT_FLOAT_EQ(rec_->musicVolume(), c.out);
        EXPECT_FLOAT_EQ(audio_->getEffectsVolume(), c.out);
        EXPECT_FLOAT_EQ(rec_->effectsVolume(), c.out);
    }

    // Volume 0 is silent, not stopped; the volume survives a track change and a device change.
    audio_->playBackgroundMusic(file("bgm1.mp3"), true);
    rec_->clearCalls();
    audio_->setBackgroundMusicVolume(0.0f);
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
    EXPECT_EQ(rec_->calls(), std::vector<std::string>{"musicVolume 0.00"});
    audio_->setBackgroundMusicVolume(0.3f);
    audio_->setEffectsVolume(0.6f);
    audio_->playBackgroundMusic(file("bgm2.mp3"));
    EXPECT_FLOAT_EQ(audio_->getBackgroundMusicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(rec_->musicVolume(), 0.3f);
    unsigned id = audio_->playEffect(file("hit.wav"));
    // The log prints the volume with two decimals. No other effect is playing, so this one gets
    // channel 0.
    EXPECT_EQ(rec_->calls().back(), "playEffect hit.wav loop=0 volume=0.60 ch=0");
    EXPECT_NE(id, 0u);
    // The new backend has been told nothing by this test, so 0.3 and 0.6 can only have come from
    // the engine, which hands its volumes on.
    RecordingAudioBackend* next = audio_->useRecordingBackend();
    EXPECT_FLOAT_EQ(next->musicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(next->effectsVolume(), 0.6f);
}

TEST_F(AudioEngineTest, EffectIdsStopOnlyTheirOwnSound)
{
    unsigned a = audio_->playEffect(file("hit.wav"));
    unsigned b = audio_->playEffect(file("coin.wav"), true);
    EXPECT_NE(a, 0u);
    EXPECT_NE(b, 0u);
    EXPECT_NE(a, b);

    rec_->clearCalls();
    audio_->stopEffect(b);
    // `a` holds channel 0, so `b` was given channel 1. Ids and channels are separate numbers.
    EXPECT_EQ(rec_->calls(), std::vector<std::string>{"stopChannel 1"});
    audio_->stopEffect(b);  // already stopped
    EXPECT_EQ(rec_->calls().size(), 1u);

    // `a` plays out; its channel goes to `c`. Stopping the finished `a` must leave `c` alone.
    rec_->finishChannel(0);
    unsigned c = audio_->playEffect(file("coin.wav"));
    EXPECT_EQ(rec_->calls().back(), "playEffect coin.wav loop=0 volume=1.00 ch=0");
    rec_->clearCalls();
    // Three ids without a live sound: one that has finished, the 0 that means nothing was played,
    // and one never handed out.
    audio_->stopEffect(a);
    audio_->stopEffect(0);
    audio_->stopEffect(987654);
    EXPECT_TRUE(rec_->calls().empty());
    EXPECT_TRUE(rec_->isChannelBusy(0));
    audio_->stopEffect(c);
    EXPECT_EQ(rec_->calls(), std::vector<std::string>{"stopChannel 0"});
}

// The recording device names the channel of an effect's latest play; a play refused for want of a
// channel, a name that only begins the same, and a cleared log give none.
TEST_F(AudioEngineTest, RecordingNamesTheChannelOfAnEffectsLatestPlay)
{
    // Used directly, without the engine. Two channels make the third simultaneous play the one
    // that is refused.
    RecordingAudioBackend two(2);
    EXPECT_EQ(two.lastChannelOf("hit.wav"), -1);
    two.playEffect(file("hit.wav"), false, 1);
    two.playEffect(file("coin.wav"), false, 1);
    EXPECT_EQ(two.lastChannelOf("hit.wav"), 0);
    EXPECT_EQ(two.lastChannelOf("coin.wav"), 1);
    two.finishChannel(0);
    // Channel 1 still holds the first coin, so this play takes the freed channel 0. Both are then
    // busy, and the next play gets none.
    two.playEffect(file("coin.wav"), false, 1);
    EXPECT_EQ(two.lastChannelOf("coin.wav"), 0) << "the latest play, not the first";
    EXPECT_EQ(two.lastChannelOf("hit.wav"), 0) << "from the log: where it went, not whether it sounds";
    two.playEffect(file("coin.wav"), false, 1);
    EXPECT_EQ(two.lastChannelOf("coin.wav"), -1) << "the latest play found no free channel";
    EXPECT_EQ(two.lastChannelOf("hit"), -1);
    two.clearCalls();
    EXPECT_EQ(two.lastChannelOf("hit.wav"), -1);
}

TEST_F(AudioEngineTest, AllEffectsPauseResumeAndStopTogether)
{
    audio_->preloadEffect(file("hit.wav"));
    EXPECT_EQ(rec_->preloaded().count(file("hit.wav")), 1u);
    unsigned a = audio_->playEffect(file("hit.wav"));
    audio_->playEffect(file("coin.wav"));
    audio_->pauseAllEffects();
    EXPECT_TRUE(rec_->isChannelPaused(0));
    EXPECT_TRUE(rec_->isChannelPaused(1));
    audio_->resumeAllEffects();
    EXPECT_FALSE(rec_->isChannelPaused(0));
    audio_->stopAllEffects();
    EXPECT_FALSE(rec_->isChannelBusy(0));
    EXPECT_FALSE(rec_->isChannelBusy(1));
    // After the stop of all effects the id `a` is dead, so stopping it must not reach the device.
    rec_->clearCalls();
    audio_->stopEffect(a);
    EXPECT_TRUE(rec_->calls().empty());
    audio_->unloadEffect(file("hit.wav"));
    EXPECT_EQ(rec_->preloaded().count(file("hit.wav")), 0u);
}

TEST_F(AudioEngineTest, NothingToPlayGivesIdZero)
{
    EXPECT_EQ(audio_->playEffect(file("missing.wav")), 0u);
    EXPECT_EQ(audio_->playEffect(""), 0u);
    EXPECT_EQ(FileUtils::getInstance()->getMissedFiles().count(file("missing.wav")), 1u);

    // This replaces the fixture's backend, so `rec_` is not used from here on. Two channels let
    // the third play fail.
    audio_->setBackend(std::make_unique<RecordingAudioBackend>(2));
    EXPECT_NE(audio_->playEffect(file("hit.wav")), 0u);
    EXPECT_NE(audio_->playEffect(file("hit.wav")), 0u);
    EXPECT_EQ(audio_->playEffect(file("hit.wav")), 0u);  // every channel busy
}

TEST_F(AudioEngineTest, NoSoundDeviceFallsBackToTheSilentBackend)
{
    // The driver is chosen when the engine opens its device, so the instance from the setup has to
    // go before the variable can have an effect.
    AudioEngine::destroyInstance();
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Copied because the pointer from getenv may become invalid once setenv changes the variable.
    std::string saved = old ? old : "";
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // The engine is created while the bad driver name is set; the variable is put back before the
    // checks, so later tests see the old value.
    AudioBackend* b = AudioEngine::getInstance()->getBackend();
    if (old)
        ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        ::unsetenv("SDL_AUDIODRIVER");
    EXPECT_NE(dynamic_cast<RecordingAudioBackend*>(b), nullptr);
    EXPECT_NE(AudioEngine::getInstance()->playEffect(file("hit.wav")), 0u);
}

TEST_F(AudioEngineTest, MixerPlaysWavAndRejectsBrokenFiles)
{
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    std::unique_ptr<MixerAudioBackend> mixer = MixerAudioBackend::open(&error);
    if (!mixer) GTEST_SKIP() << "no audio device: " << error;
    audio_->setBackend(std::move(mixer));
    // The mixer really decodes, so the one-byte files of the setup will not do.
    writeWav(dir_ / "tone.wav");
    // It starts with the RIFF mark but has no valid header after it, so it exists and fails in
    // decoding, not in lookup.
    std::ofstream(dir_ / "broken.wav") << "RIFF garbage";

    unsigned id = audio_->playEffect(file("tone.wav"), true);
    EXPECT_NE(id, 0u);
    audio_->stopEffect(id);
    EXPECT_EQ(audio_->playEffect(file("broken.wav")), 0u);

    // Looped, since the tone lasts a tenth of a second and could otherwise end between two checks.
    audio_->playBackgroundMusic(file("tone.wav"), true);
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
    audio_->setBackgroundMusicVolume(0.0f);
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
    audio_->pauseBackgroundMusic();
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
    audio_->resumeBackgroundMusic();
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
    // A track that fails to load still ends the one that was playing.
    audio_->playBackgroundMusic(file("broken.wav"));
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
}

} // namespace
