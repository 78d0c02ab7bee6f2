#include "app/ScreenSounds.h"

#include "app/CommonSound.h"
#include "app/Globals.h"
#include "engine/audio/AudioEngine.h"

void playButtonTap() { playSoundCue("Button Tap.wav"); }

void applySoundSwitch() {
    zv::AudioEngine& audio = zv::AudioEngine::getInstance();
    audio.setBackgroundMusicVolume(isMusicRunning ? 0.7f : 0.0f);
    audio.setEffectsVolume(isMusicRunning ? 1.0f : 0.0f);
}

void flipSoundSwitch() {
    isMusicRunning = !isMusicRunning;
    if (isMusicRunning) {
        playButtonTap();
        // Music paused in the background while the switch was off stays
        // paused on coming back; switched on, it is heard again.
        zv::AudioEngine& audio = zv::AudioEngine::getInstance();
        if (audio.isMusicPaused()) audio.resumeBackgroundMusic();
    }
    applySoundSwitch();
}
