#pragma once

#include <string>

// Sound cues: every one-shot effect plays with loop off, pitch 1, pan 0 and
// gain 1, naming its file; music goes through the music player, looping.
// Returns the handle the cue can be stopped by (0 when nothing plays).
unsigned playSoundCue(const std::string& file);
void stopSoundCue(unsigned handle);

class CommonSound {
public:
    // Starts "bg_sound.wav" looping on the music player.
    static void BackGroundSound();
};
