#pragma once

#include <SDL_mixer.h>

#include <future>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/Platform.h"

namespace zv {

// The audio device opening on a thread of its own, the slow part of starting
// sound (a sound server reached, ALSA's devices searched), so that the window
// opens meanwhile. Started once SDL is; no other audio call is made until
// result() has returned.
class AudioDeviceOpening {
public:
    AudioDeviceOpening();
    // Waits for the thread: after a failure SDL's audio may still be stopping.
    ~AudioDeviceOpening();
    AudioDeviceOpening(const AudioDeviceOpening&) = delete;
    AudioDeviceOpening& operator=(const AudioDeviceOpening&) = delete;

    // Waits for the device: the failure, or none when it is open. Once only.
    std::optional<std::string> result() { return outcome_.get_future().get(); }

private:
    static int open(void* opening);

    std::promise<std::optional<std::string>> outcome_;
    SDL_Thread* thread_ = nullptr;
};

// Sound through SDL_mixer. When the device cannot be opened, or sound is
// off, it plays nothing but still checks each file the way the headless
// backend does, so the game goes on and broken files are still reported.
class SdlAudio final : public AudioBackend {
public:
    // Sound off: the device is never opened.
    SdlAudio() = default;
    // Plays through the device an AudioDeviceOpening opened; silent, after a
    // warning, when it failed.
    explicit SdlAudio(const std::optional<std::string>& failure);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    [[nodiscard]] bool audible() const { return open_; }
    // Effects sounding now, looping ones included.
    [[nodiscard]] int playingEffects() const;

    // Pitch is not applied: SDL_mixer has no resampling per channel, and the
    // game plays every effect at its own pitch.
    unsigned playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;
    bool playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume) override;

private:
    // Loaded once per path; null (remembered) when the file cannot be read.
    Mix_Chunk* chunk(const std::string& path);
    // A channel that is not playing, adding channels while there are few.
    int freeChannel();
    void applyVolume(int channel);
    unsigned nextId();

    bool open_ = false;
    unsigned nextEffect_ = 1;
    float effectsVolume_ = 1;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    // The gain each channel's effect was started with.
    std::vector<float> gains_;
    // The id of the effect each channel was last started with: a channel
    // reused by a later effect no longer answers to the old id.
    std::vector<unsigned> ids_;
    Mix_Music* music_ = nullptr;
};

}  // namespace zv
