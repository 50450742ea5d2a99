#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {

class AudioBackend;
class RecordingAudioBackend;

/// Background music and sound effects. File names go through FileUtils; a missing or broken file
/// logs one line and plays nothing. The sound device is opened on first use; without one the
/// engine falls back to the silent recording backend.
class AudioEngine {
public:
    static AudioEngine* getInstance();
    static void destroyInstance();

    /// Replaces the current track (also when `file` cannot be played: then nothing plays).
    void playBackgroundMusic(const std::string& file, bool loop = false);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    /// Continues a paused track from where it was; a stopped track stays stopped.
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying();
    /// 0..1; below 0 is silent, above 1 is full. Volume 0 keeps the track running. Kept across tracks.
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return musicVolume_; }

    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);
    /// An id for stopEffect, never 0; 0 when nothing could be played.
    unsigned playEffect(const std::string& file, bool loop = false);
    /// Stops that effect; an id that finished (or never existed) does nothing.
    void stopEffect(unsigned id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    /// Same rules as the music volume; applies to playing and later effects.
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return effectsVolume_; }

    /// Swaps the device (tests); the current volumes are applied to it.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    /// Installs a fresh silent recording backend and returns it (owned by the engine).
    RecordingAudioBackend* useRecordingBackend();
    /// The device in use, opened if needed.
    AudioBackend* getBackend();

    ~AudioEngine();

private:
    AudioEngine();
    /// Full path of a sound, or empty after logging and counting the miss.
    std::string resolve(const std::string& file) const;
    void forgetFinishedEffects();

    std::unique_ptr<AudioBackend> backend_;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    unsigned nextId_ = 1;
    std::map<unsigned, int> effectChannels_;  // live id -> channel
    std::map<int, unsigned> channelOwners_;   // channel -> the id last started on it
};

} // namespace engine
