#include "engine/audio/AudioEngine.h"

#include <algorithm>

#include "engine/core/AssetPath.h"
#include "engine/core/Events.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace zv {

AudioEngine& AudioEngine::getInstance() {
    static AudioEngine engine;
    return engine;
}

void AudioEngine::setBackend(AudioBackend* backend, std::string assetRoot) {
    backend_ = backend;
    root_ = std::move(assetRoot);
    if (backend_) {
        backend_->setEffectsVolume(effectsVolume_);
        backend_->setMusicVolume(musicVolume_);
    }
}

void AudioEngine::reset() {
    backend_ = nullptr;
    root_.clear();
    effectsVolume_ = musicVolume_ = 1.0f;
    music_.clear();
    musicPaused_ = false;
    reported_.clear();
}

std::string AudioEngine::path(const std::string& file) const { return resolveAssetPath(root_, file); }

void AudioEngine::complainOnce(const std::string& file) {
    if (reported_.insert(file).second) warn("cannot play sound \"%s\"", file.c_str());
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    unsigned id = 0;
    if (backend_) {
        const std::string resolved = path(file);
        id = resolved.empty() ? 0 : backend_->playEffect(resolved, loop, pitch, pan, gain);
    }
    // Reported with the id it can be stopped by (0: nothing plays).
    report(Event{"effect", {}}
               .with("file", file)
               .with("loop", loop)
               .with("pitch", static_cast<double>(pitch))
               .with("pan", static_cast<double>(pan))
               .with("gain", static_cast<double>(gain))
               .with("id", static_cast<long long>(id)));
    if (backend_ && id == 0) complainOnce(file);
    return id;
}

void AudioEngine::stopEffect(unsigned id) {
    report(Event{"effect_stop", {}}.with("id", static_cast<long long>(id)));
    if (backend_ && id != 0) backend_->stopEffect(id);
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    report(Event{"effects_volume", {}}.with("value", static_cast<double>(effectsVolume_)));
    if (backend_) backend_->setEffectsVolume(effectsVolume_);
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    report(Event{"music", {}}.with("op", std::string("play")).with("file", file).with("loop", loop));
    music_ = file;
    musicPaused_ = false;
    if (!backend_) return;
    const std::string resolved = path(file);
    if (resolved.empty() || !backend_->playMusic(resolved, loop)) complainOnce(file);
}

void AudioEngine::pauseBackgroundMusic() {
    report(Event{"music", {}}.with("op", std::string("pause")));
    musicPaused_ = true;
    if (backend_) backend_->pauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    report(Event{"music", {}}.with("op", std::string("resume")));
    musicPaused_ = false;
    if (backend_) backend_->resumeMusic();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    report(Event{"music", {}}.with("op", std::string("volume")).with("value", static_cast<double>(musicVolume_)));
    if (backend_) backend_->setMusicVolume(musicVolume_);
}

}  // namespace zv
