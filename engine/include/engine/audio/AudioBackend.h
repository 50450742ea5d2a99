#pragma once

#include <string>

namespace engine {

/// What the audio engine needs from a sound device. Paths are resolved full paths; volumes are
/// already clamped to 0..1. Effects play on numbered channels that are reused once free.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    /// Starts a track, replacing the current one; false when it cannot be played.
    virtual bool playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    /// Continues a paused track where it stopped; does nothing otherwise.
    virtual void resumeMusic() = 0;
    /// A track is sounding: neither paused, stopped nor finished.
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;

    virtual bool preloadEffect(const std::string& path) = 0;
    virtual void unloadEffect(const std::string& path) = 0;
    /// The channel the effect plays on, or -1.
    virtual int playEffect(const std::string& path, bool loop, float volume) = 0;
    /// The channel still plays something (paused counts).
    virtual bool isChannelBusy(int channel) const = 0;
    virtual void stopChannel(int channel) = 0;
    virtual void stopAllChannels() = 0;
    virtual void pauseAllChannels() = 0;
    virtual void resumeAllChannels() = 0;
    /// Applies to every channel, playing or not.
    virtual void setEffectsVolume(float volume) = 0;
};

} // namespace engine
