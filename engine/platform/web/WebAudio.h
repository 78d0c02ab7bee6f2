#pragma once

#include <set>
#include <string>

#include "engine/platform/Platform.h"

namespace zv {

// Sound through the browser's Web Audio: every file is decoded once (WAV
// and MP3 alike) and played from its buffer; an effect goes through its own
// gain (its gain times the effects volume, followed by effects already
// playing) and panner, the music through one gain of its own. The music
// loops seamlessly and pauses where it is. Browsers start sound only after
// the player's first touch, click or key; what was asked for before then
// (the music) sounds from that moment. Files are checked here, as the
// headless backend checks them, so a missing or broken file still fails at
// once; one that the browser cannot decode is reported when that shows.
class WebAudio final : public AudioBackend {
public:
    // False plays nothing (while still checking every file).
    explicit WebAudio(bool enabled);
    ~WebAudio() override;
    WebAudio(const WebAudio&) = delete;
    WebAudio& operator=(const WebAudio&) = delete;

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
    // Hands the file's bytes to the browser to decode, the first time only.
    // False when the file cannot be played.
    bool prepare(const std::string& path);
    unsigned nextId();

    bool enabled_ = false;
    unsigned nextEffect_ = 1;
    std::set<std::string> prepared_;
};

}  // namespace zv
