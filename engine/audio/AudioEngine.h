#pragma once

#include <set>
#include <string>

namespace zv {

class AudioBackend;

// Effects and one looping music track, over the platform's audio backend.
// Volume 0 silences without stopping. Every call is reported as an event.
class AudioEngine {
public:
    static AudioEngine& getInstance();

    void setBackend(AudioBackend* backend, std::string assetRoot);

    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f);
    // Stops one effect by the id playEffect returned; 0 or an effect that has
    // ended does nothing.
    void stopEffect(unsigned id);
    void setEffectsVolume(float volume);

    // Starting music replaces whatever music plays.
    void playBackgroundMusic(const std::string& file, bool loop = true);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void setBackgroundMusicVolume(float volume);
    [[nodiscard]] float getBackgroundMusicVolume() const { return musicVolume_; }
    [[nodiscard]] const std::string& currentMusic() const { return music_; }
    [[nodiscard]] bool isMusicPaused() const { return musicPaused_; }

    // Back to the state of a fresh process (tests).
    void reset();

private:
    AudioEngine() = default;
    std::string path(const std::string& file) const;
    void complainOnce(const std::string& file);

    AudioBackend* backend_ = nullptr;
    std::string root_;
    float effectsVolume_ = 1.0f;
    float musicVolume_ = 1.0f;
    std::string music_;
    bool musicPaused_ = false;
    std::set<std::string> reported_;
};

}  // namespace zv
