#pragma once

#include "engine/audio/AudioBackend.h"

#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

/// The sound device through SDL_mixer (WAV, MP3, OGG as the library supports).
class MixerAudioBackend : public AudioBackend {
public:
    /// Opens the device; null, with the reason in `error`, when there is none.
    static std::unique_ptr<MixerAudioBackend> open(std::string* error);
    ~MixerAudioBackend() override;

    bool playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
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

private:
    MixerAudioBackend() = default;
    Mix_Chunk* chunk(const std::string& path);

    Mix_Music* music_ = nullptr;
    float musicVolume_ = 1.0f;
    std::map<std::string, Mix_Chunk*> chunks_;  // owned, by full path
};

} // namespace engine
