/*
 * Plays music and sound effects through a replaceable backend, which is opened on first use. File
 * names are resolved to paths here, and effects get ids that callers keep in place of channel
 * numbers. Two maps hold the link in both directions, id to channel and channel to id, and must
 * change together. Volumes are kept here as well, so that they carry over to a new backend.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/base/Macros.h"
#include "engine/files/FileUtils.h"

namespace engine {

namespace {
AudioEngine* gAudioEngine = nullptr;

/// Below 0 (and NaN) is silent, above 1 is full.
float clampVolume(float v)
{
    // Written as a negated test because each comparison with NaN is false; v <= 0 would let NaN
    // through.
    if (!(v > 0.0f)) return 0.0f;
    return v > 1.0f ? 1.0f : v;
}
} // namespace

AudioEngine* AudioEngine::getInstance()
{
    if (!gAudioEngine) gAudioEngine = new AudioEngine();
    return gAudioEngine;
}

void AudioEngine::destroyInstance()
{
    delete gAudioEngine;
    gAudioEngine = nullptr;
}

AudioEngine::AudioEngine() = default;
AudioEngine::~AudioEngine() = default;

AudioBackend* AudioEngine::getBackend()
{
    if (!backend_) {
        std::string error;
        std::unique_ptr<AudioBackend> device = MixerAudioBackend::open(&error);
        if (!device) {
            ENGINE_LOG("audio: no sound device (%s); sounds are silent", error.c_str());
            // The recorder stands in for the missing device, so callers still get a working
            // backend and need no null checks.
            device = std::make_unique<RecordingAudioBackend>();
        }
        setBackend(std::move(device));
    }
    return backend_.get();
}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend)
{
    // Ids of the old device mean nothing on the new one.
    effectChannels_.clear();
    channelOwners_.clear();
    backend_ = std::move(backend);
    // A null backend is allowed: the next getBackend opens a device again.
    if (backend_) {
        backend_->setMusicVolume(musicVolume_);
        backend_->setEffectsVolume(effectsVolume_);
    }
}

RecordingAudioBackend* AudioEngine::useRecordingBackend()
{
    auto recorder = std::make_unique<RecordingAudioBackend>();
    RecordingAudioBackend* raw = recorder.get();
    setBackend(std::move(recorder));
    // setBackend has just pushed both volumes, and those calls would otherwise head the recording.
    raw->clearCalls();
    // The engine owns the recorder; the pointer is valid until the next setBackend or
    // destroyInstance.
    return raw;
}

std::string AudioEngine::resolve(const std::string& file) const
{
    FileUtils* fu = FileUtils::getInstance();
    std::string path = file.empty() ? std::string() : fu->findFile(file);
    if (path.empty()) fu->recordMiss(file);  // logs the miss
    return path;
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop)
{
    AudioBackend* b = getBackend();
    std::string path = resolve(file);
    if (path.empty()) {
        // A missing file still ends the old track, so the wrong music does not play on.
        b->stopMusic();
        return;
    }
    b->playMusic(path, loop);
}

void AudioEngine::stopBackgroundMusic() { getBackend()->stopMusic(); }
void AudioEngine::pauseBackgroundMusic() { getBackend()->pauseMusic(); }
void AudioEngine::resumeBackgroundMusic() { getBackend()->resumeMusic(); }
bool AudioEngine::isBackgroundMusicPlaying() { return getBackend()->isMusicPlaying(); }

void AudioEngine::setBackgroundMusicVolume(float volume)
{
    musicVolume_ = clampVolume(volume);
    getBackend()->setMusicVolume(musicVolume_);
}

void AudioEngine::preloadEffect(const std::string& file)
{
    AudioBackend* b = getBackend();
    std::string path = resolve(file);
    if (!path.empty()) b->preloadEffect(path);
}

void AudioEngine::unloadEffect(const std::string& file)
{
    // Looks the file up directly instead of through resolve, so unloading an unknown file records
    // no miss.
    std::string path = FileUtils::getInstance()->findFile(file);
    if (!path.empty()) getBackend()->unloadEffect(path);
}

// Drops ids whose sound has ended, from both maps. It uses backend_ unchecked, so playEffect calls
// getBackend first.
void AudioEngine::forgetFinishedEffects()
{
    for (auto it = effectChannels_.begin(); it != effectChannels_.end();) {
        if (backend_->isChannelBusy(it->second)) {
            ++it;
            continue;
        }
        channelOwners_.erase(it->second);
        it = effectChannels_.erase(it);
    }
}

// Returns an id for stopEffect, or 0 if the file is missing or the backend could not play it.
unsigned AudioEngine::playEffect(const std::string& file, bool loop)
{
    AudioBackend* b = getBackend();
    forgetFinishedEffects();
    std::string path = resolve(file);
    if (path.empty()) return 0;
    int channel = b->playEffect(path, loop, effectsVolume_);
    if (channel < 0) return 0;
    // A reused channel no longer belongs to the id that played there before.
    if (auto old = channelOwners_.find(channel); old != channelOwners_.end()) effectChannels_.erase(old->second);
    unsigned id = nextId_++;
    // 0 means failure to callers, so the counter skips it when it wraps: after 4294967295 comes 1.
    if (nextId_ == 0) nextId_ = 1;
    effectChannels_[id] = channel;
    channelOwners_[channel] = id;
    return id;
}

void AudioEngine::stopEffect(unsigned id)
{
    auto it = effectChannels_.find(id);
    if (it == effectChannels_.end()) return;
    // Copied out first, since erasing invalidates the iterator. An id in the map also implies that
    // backend_ is set, because setBackend empties the maps.
    int channel = it->second;
    effectChannels_.erase(it);
    channelOwners_.erase(channel);
    // A sound that has already ended needs no stop call.
    if (backend_->isChannelBusy(channel)) backend_->stopChannel(channel);
}

void AudioEngine::stopAllEffects()
{
    effectChannels_.clear();
    channelOwners_.clear();
    getBackend()->stopAllChannels();
}

void AudioEngine::pauseAllEffects() { getBackend()->pauseAllChannels(); }
void AudioEngine::resumeAllEffects() { getBackend()->resumeAllChannels(); }

void AudioEngine::setEffectsVolume(float volume)
{
    effectsVolume_ = clampVolume(volume);
    getBackend()->setEffectsVolume(effectsVolume_);
}

} // namespace engine
