/*
 * Stands in for a sound device by writing each playback request as a line of text and tracking the
 * state a device would have. It makes no sound, and nothing ends by itself: finishMusic and
 * finishChannel play the part of a sound reaching its end, and they write no line. Lines hold only
 * the file name, without its folder, so they do not depend on where the files lie.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
// "sfx/boom.wav" gives "boom.wav"; a path without a slash is returned whole.
std::string leaf(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Two fixed decimals keep the lines stable: 0.1f is written as "0.10".
std::string volumeText(float v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}
} // namespace

bool RecordingAudioBackend::playMusic(const std::string& path, bool loop)
{
    record("playMusic " + leaf(path) + " loop=" + (loop ? "1" : "0"));
    music_ = path;
    musicLoaded_ = true;
    musicPaused_ = false;
    return true;
}

void RecordingAudioBackend::stopMusic()
{
    record("stopMusic");
    music_.clear();
    musicLoaded_ = false;
    musicPaused_ = false;
}

void RecordingAudioBackend::pauseMusic()
{
    record("pauseMusic");
    // Pausing with no track loaded is recorded but changes nothing, so a later track does not
    // start paused.
    if (musicLoaded_) musicPaused_ = true;
}

void RecordingAudioBackend::resumeMusic()
{
    record("resumeMusic");
    if (musicLoaded_) musicPaused_ = false;
}

void RecordingAudioBackend::setMusicVolume(float volume)
{
    record("musicVolume " + volumeText(volume));
    musicVolume_ = volume;
}

// Unlike stopMusic, this keeps the path in music_.
void RecordingAudioBackend::finishMusic()
{
    musicLoaded_ = false;
    musicPaused_ = false;
}

bool RecordingAudioBackend::preloadEffect(const std::string& path)
{
    record("preloadEffect " + leaf(path));
    preloaded_.insert(path);
    return true;
}

void RecordingAudioBackend::unloadEffect(const std::string& path)
{
    record("unloadEffect " + leaf(path));
    preloaded_.erase(path);
}

int RecordingAudioBackend::playEffect(const std::string& path, bool loop, float volume)
{
    // The lowest free channel is taken, so channel numbers are predictable. A paused channel is
    // still busy and is passed over.
    for (size_t i = 0; i < channels_.size(); ++i) {
        if (channels_[i].busy) continue;
        channels_[i] = Channel{true, false};
        record("playEffect " + leaf(path) + " loop=" + (loop ? "1" : "0") + " volume=" + volumeText(volume) +
               " ch=" + std::to_string(i));
        return int(i);
    }
    // This line has no " ch=" part, which is how lastChannelOf recognises a failed play.
    record("playEffect " + leaf(path) + " no free channel");
    return -1;
}

// Finds the channel of the newest play of an effect by reading the recorded lines backwards. Pass
// the bare file name, as leaf writes it. The result is -1 if it was never played or if its newest
// play found no free channel, even if an earlier one succeeded.
int RecordingAudioBackend::lastChannelOf(const std::string& effect) const
{
    // The closing space makes the whole name match: "boom" does not find "boom.wav".
    const std::string prefix = "playEffect " + effect + " ";
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it) {
        if (it->rfind(prefix, 0) != 0) continue;
        const size_t at = it->find(" ch=");
        // Skips the four characters of " ch=", so "... volume=0.50 ch=3" gives 3.
        return at == std::string::npos ? -1 : std::atoi(it->c_str() + at + 4);
    }
    return -1;
}

bool RecordingAudioBackend::isChannelBusy(int channel) const
{
    return channel >= 0 && size_t(channel) < channels_.size() && channels_[channel].busy;
}

bool RecordingAudioBackend::isChannelPaused(int channel) const
{
    return isChannelBusy(channel) && channels_[channel].paused;
}

void RecordingAudioBackend::stopChannel(int channel)
{
    record("stopChannel " + std::to_string(channel));
    // The request is recorded even for a channel out of range; only the state change is guarded.
    if (channel >= 0 && size_t(channel) < channels_.size()) channels_[channel] = Channel{};
}

void RecordingAudioBackend::finishChannel(int channel)
{
    if (channel >= 0 && size_t(channel) < channels_.size()) channels_[channel] = Channel{};
}

void RecordingAudioBackend::stopAllChannels()
{
    record("stopAllChannels");
    for (auto& c : channels_) c = Channel{};
}

void RecordingAudioBackend::pauseAllChannels()
{
    record("pauseAllChannels");
    for (auto& c : channels_)
        if (c.busy) c.paused = true;
}

void RecordingAudioBackend::resumeAllChannels()
{
    record("resumeAllChannels");
    for (auto& c : channels_) c.paused = false;
}

void RecordingAudioBackend::setEffectsVolume(float volume)
{
    record("effectsVolume " + volumeText(volume));
    // Kept for reading back only; the volume in a playEffect line is the one passed to that call.
    effectsVolume_ = volume;
}

} // namespace engine
