#include "app/CommonSound.h"

#include "engine/audio/AudioEngine.h"

void playSoundCue(const std::string& file) { zv::AudioEngine::getInstance().playEffect(file, false, 1.0f, 0.0f, 1.0f); }

void CommonSound::BackGroundSound() { zv::AudioEngine::getInstance().playBackgroundMusic("bg_sound.wav", true); }
