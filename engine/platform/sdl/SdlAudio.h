#pragma once

#include <SDL_mixer.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/Platform.h"

namespace zv {

// Sound through SDL_mixer. When the device cannot be opened, or sound is
// off, it plays nothing but still checks each file the way the headless
// backend does, so the game goes on and broken files are still reported.
class SdlAudio final : public AudioBackend {
public:
    explicit SdlAudio(bool enabled);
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
