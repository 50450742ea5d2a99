#pragma once

#include "engine/audio/AudioBackend.h"

#include <set>
#include <string>
#include <vector>

namespace engine {

/// Silent device: plays nothing, keeps the state a real one would and records every call as a
/// line ("playEffect hit.wav loop=0 ch=0"; files by their last path component), for tests.
class RecordingAudioBackend : public AudioBackend {
public:
    explicit RecordingAudioBackend(int channels = 16) : channels_(channels, Channel{}) {}

    bool playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override { return musicLoaded_ && !musicPaused_; }
    void setMusicVolume(float volume) override;

    bool preloadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;
    int playEffect(const std::string& path, bool loop, float volume) override;
    bool isChannelBusy(int channel) const override;
    void stopChannel(int channel) override;
    void stopAllChannels() override;
    void pauseAllChannels() override;
    void resumeAllChannels() override;
    void setEffectsVolume(float volume) override;

    /// Lets the effect on `channel` (or the track) end as if it had played out.
    void finishChannel(int channel);
    void finishMusic();

    const std::vector<std::string>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    /// The channel the latest play of `effect` (its file name) since the last clearCalls went to;
    /// -1 when none did.
    int lastChannelOf(const std::string& effect) const;
    float musicVolume() const { return musicVolume_; }
    float effectsVolume() const { return effectsVolume_; }
    bool isMusicPaused() const { return musicLoaded_ && musicPaused_; }
    const std::string& currentMusic() const { return music_; }
    bool isChannelPaused(int channel) const;
    const std::set<std::string>& preloaded() const { return preloaded_; }

private:
    struct Channel {
        bool busy = false;
        bool paused = false;
    };
    void record(std::string line) { calls_.push_back(std::move(line)); }

    std::vector<Channel> channels_;
    std::vector<std::string> calls_;
    std::set<std::string> preloaded_;
    std::string music_;
    bool musicLoaded_ = false;
    bool musicPaused_ = false;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
};

} // namespace engine
