#include "app/CommonSound.h"

#include "engine/audio/AudioEngine.h"

unsigned playSoundCue(const std::string& file) {
    return zv::AudioEngine::getInstance().playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

void stopSoundCue(unsigned handle) { zv::AudioEngine::getInstance().stopEffect(handle); }

void CommonSound::BackGroundSound() { zv::AudioEngine::getInstance().playBackgroundMusic("bg_sound.wav", true); }
