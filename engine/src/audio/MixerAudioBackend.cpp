/*
 * Plays sound through SDL_mixer: one music track at a time, and effects on a fixed set of mixing
 * channels. open starts the SDL audio subsystem, the mixer library and the device in that order,
 * and the destructor shuts them down in reverse. The object owns the loaded track and a cache of
 * effect chunks keyed by path. Sounds must be halted before their data is freed, because the mixer
 * reads it while playing.
 */
#include "engine/audio/MixerAudioBackend.h"

#include "engine/base/Macros.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

namespace engine {

namespace {
constexpr int kChannels = 16;

// Maps 0 to 1 onto the mixer's 0 to 128, rounded: 0.5 gives 64 and 0.3 gives 38.
int mixVolume(float v)
{
    return int(std::lround(v * MIX_MAX_VOLUME));
}
} // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::open(std::string* error)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    int wanted = MIX_INIT_MP3;
    // Missing MP3 support is only logged, since other formats can still play.
    if ((Mix_Init(wanted) & wanted) != wanted) ENGINE_LOG("audio: MP3 decoding unavailable: %s", Mix_GetError());
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        // The error text is copied before the shutdown calls, and the steps already done are
        // undone so that a failed open leaves nothing running.
        if (error) *error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend());
}

MixerAudioBackend::~MixerAudioBackend()
{
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    if (music_) Mix_FreeMusic(music_);
    // Chunks are freed while the device is still open, after all channels were halted.
    for (auto& [path, c] : chunks_) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The old track is stopped and freed first, so a failed load leaves silence and a null music_.
bool MixerAudioBackend::playMusic(const std::string& path, bool loop)
{
    stopMusic();
    music_ = Mix_LoadMUS(path.c_str());
    if (!music_) {
        ENGINE_LOG("audio: could not load music \"%s\": %s", path.c_str(), Mix_GetError());
        return false;
    }
    // The mixer keeps its music volume, but a track must start at ours even if something reset it.
    Mix_VolumeMusic(mixVolume(musicVolume_));
    // Music takes a number of plays, so 1 is once; channels in playEffect take a number of
    // repeats, so 0 is once. -1 loops forever in both.
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) {
        ENGINE_LOG("audio: could not play music \"%s\": %s", path.c_str(), Mix_GetError());
        Mix_FreeMusic(music_);
        music_ = nullptr;
        return false;
    }
    return true;
}

void MixerAudioBackend::stopMusic()
{
    Mix_HaltMusic();
    if (music_) {
        Mix_FreeMusic(music_);
        music_ = nullptr;
    }
}

void MixerAudioBackend::pauseMusic()
{
    if (music_) Mix_PauseMusic();
}

void MixerAudioBackend::resumeMusic()
{
    if (music_ && Mix_PausedMusic()) Mix_ResumeMusic();
}

bool MixerAudioBackend::isMusicPlaying() const
{
    // Mix_PlayingMusic also reports a paused track as playing, hence the extra check.
    return music_ && Mix_PlayingMusic() && !Mix_PausedMusic();
}

void MixerAudioBackend::setMusicVolume(float volume)
{
    musicVolume_ = volume;
    Mix_VolumeMusic(mixVolume(volume));
}

// Loads an effect on first use and keeps it until unloadEffect or the destructor. A failed load is
// not cached, so the next call tries again.
Mix_Chunk* MixerAudioBackend::chunk(const std::string& path)
{
    if (auto it = chunks_.find(path); it != chunks_.end()) return it->second;
    Mix_Chunk* c = Mix_LoadWAV(path.c_str());
    if (!c) {
        ENGINE_LOG("audio: could not load effect \"%s\": %s", path.c_str(), Mix_GetError());
        return nullptr;
    }
    chunks_[path] = c;
    return c;
}

bool MixerAudioBackend::preloadEffect(const std::string& path)
{
    return chunk(path) != nullptr;
}

void MixerAudioBackend::unloadEffect(const std::string& path)
{
    auto it = chunks_.find(path);
    if (it == chunks_.end()) return;
    // Freeing a chunk that still sounds would leave the mixer reading freed memory.
    for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch)
        if (Mix_GetChunk(ch) == it->second) Mix_HaltChannel(ch);
    Mix_FreeChunk(it->second);
    chunks_.erase(it);
}

int MixerAudioBackend::playEffect(const std::string& path, bool loop, float volume)
{
    Mix_Chunk* c = chunk(path);
    if (!c) return -1;
    // -1 picks a free channel; if all are in use the call fails and the effect is dropped.
    int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (ch < 0) {
        ENGINE_LOG("audio: could not play effect \"%s\": %s", path.c_str(), Mix_GetError());
        return -1;
    }
    // A channel keeps its volume from the last sound, so it is set on each play.
    Mix_Volume(ch, mixVolume(volume));
    return ch;
}

bool MixerAudioBackend::isChannelBusy(int channel) const
{
    // Mix_Playing ignores pausing, so a paused effect stays busy and keeps its id in the engine.
    // Negative numbers are caught first, because -1 would ask about all channels.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void MixerAudioBackend::stopChannel(int channel)
{
    // Without the test, -1 would halt every channel.
    if (channel >= 0) Mix_HaltChannel(channel);
}

void MixerAudioBackend::stopAllChannels() { Mix_HaltChannel(-1); }
void MixerAudioBackend::pauseAllChannels() { Mix_Pause(-1); }
void MixerAudioBackend::resumeAllChannels() { Mix_Resume(-1); }

void MixerAudioBackend::setEffectsVolume(float volume)
{
    Mix_Volume(-1, mixVolume(volume));
}

} // namespace engine
