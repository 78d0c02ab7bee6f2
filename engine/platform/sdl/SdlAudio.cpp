#include "engine/platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/null/NullPlatform.h"

namespace zv {

namespace {

constexpr int kFirstChannels = 16;
constexpr int kMostChannels = 256;

int mixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

AudioDeviceOpening::AudioDeviceOpening() {
    // SDL's own thread, as SDL frees what it keeps per thread (its error
    // text) only for its own. Without one, the opening is done here.
    thread_ = SDL_CreateThread(open, "zorvia audio", this);
    if (!thread_) open(this);
}

AudioDeviceOpening::~AudioDeviceOpening() {
    if (thread_) SDL_WaitThread(thread_, nullptr);
}

int AudioDeviceOpening::open(void* opening) {
    std::promise<std::optional<std::string>>& outcome = static_cast<AudioDeviceOpening*>(opening)->outcome_;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
        outcome.set_value(std::nullopt);
        return 0;
    }
    // SDL's errors are per thread: read on the one that had it.
    outcome.set_value(SDL_GetError());
    // Stopping SDL's audio waits for its device watcher (up to 100 ms with
    // ALSA); the game goes on meanwhile, silent.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return 0;
}

SdlAudio::SdlAudio(const std::optional<std::string>& failure) {
    if (failure) {
        warn("no audio device (%s): the game plays silently", failure->c_str());
        return;
    }
    // WAV needs no decoder; a missing MP3 or OGG decoder only fails the files
    // that need it, each reported as it is played.
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    open_ = true;
    gains_.assign(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)), 1.0f);
    ids_.assign(gains_.size(), 0);
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [path, loaded] : chunks_)
        if (loaded) Mix_FreeChunk(loaded);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

unsigned SdlAudio::nextId() {
    const unsigned id = nextEffect_++;
    if (nextEffect_ == 0) nextEffect_ = 1;
    return id;
}

Mix_Chunk* SdlAudio::chunk(const std::string& path) {
    if (auto it = chunks_.find(path); it != chunks_.end()) return it->second;
    // The file is closed here rather than by the mixer: SDL_mixer 2.6 loses
    // it when the file is too short to be a sound.
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    Mix_Chunk* loaded = file ? Mix_LoadWAV_RW(file, 0) : nullptr;
    if (file) SDL_RWclose(file);
    chunks_.emplace(path, loaded);
    return loaded;
}

int SdlAudio::freeChannel() {
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0 && static_cast<int>(gains_.size()) < kMostChannels) {
        const int before = static_cast<int>(gains_.size());
        gains_.resize(static_cast<size_t>(Mix_AllocateChannels(before * 2)), 1.0f);
        ids_.resize(gains_.size(), 0);
        channel = before;
    }
    if (channel < 0) {
        // Every channel is busy: the oldest effect makes room.
        channel = Mix_GroupOldest(-1);
        Mix_HaltChannel(channel);
    }
    return channel;
}

void SdlAudio::applyVolume(int channel) {
    Mix_Volume(channel, mixVolume(gains_[static_cast<size_t>(channel)] * effectsVolume_));
}

unsigned SdlAudio::playEffect(const std::string& path, bool loop, float, float pan, float gain) {
    if (!open_) return looksLikeSound(path) ? nextId() : 0;
    Mix_Chunk* sound = chunk(path);
    if (!sound) return 0;
    // Volume and panning are set on an idle channel before it starts, so no
    // sample is ever mixed at the previous effect's settings.
    const int channel = freeChannel();
    if (channel < 0) return 0;
    gains_[static_cast<size_t>(channel)] = gain;
    applyVolume(channel);
    const float p = std::clamp(pan, -1.0f, 1.0f);
    const auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f - p)));
    const auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f + p)));
    Mix_SetPanning(channel, left, right);
    if (Mix_PlayChannel(channel, sound, loop ? -1 : 0) < 0) return 0;
    const unsigned id = nextId();
    ids_[static_cast<size_t>(channel)] = id;
    return id;
}

int SdlAudio::playingEffects() const { return open_ ? Mix_Playing(-1) : 0; }

void SdlAudio::stopEffect(unsigned id) {
    if (!open_ || id == 0) return;
    for (size_t channel = 0; channel < ids_.size(); ++channel)
        if (ids_[channel] == id) Mix_HaltChannel(static_cast<int>(channel));
}

void SdlAudio::stopAllEffects() {
    if (open_) Mix_HaltChannel(-1);
}

void SdlAudio::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (!open_) return;
    // Effects already playing follow, so volume 0 silences them without
    // stopping them.
    for (int channel = 0; channel < static_cast<int>(gains_.size()); ++channel) applyVolume(channel);
}

bool SdlAudio::playMusic(const std::string& path, bool loop) {
    if (!open_) return looksLikeSound(path);
    // Asking for music stops what played, even when the new file is broken.
    stopMusic();
    music_ = Mix_LoadMUS(path.c_str());
    return music_ && Mix_PlayMusic(music_, loop ? -1 : 1) == 0;
}

void SdlAudio::stopMusic() {
    if (!open_ || !music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
}

void SdlAudio::pauseMusic() {
    if (open_) Mix_PauseMusic();
}

void SdlAudio::resumeMusic() {
    if (open_) Mix_ResumeMusic();
}

void SdlAudio::setMusicVolume(float volume) {
    if (open_) Mix_VolumeMusic(mixVolume(volume));
}

}  // namespace zv
