#pragma once

// Sounds every screen shares: the tap of a pressed button, and the player's
// sound switch (isMusicRunning), which turns the music and the effects on
// and off together. Off, the music goes on at volume 0; nothing is stopped
// or started.

void playButtonTap();
// Sets the volumes the switch asks for: music 0.7 and effects 1 when on,
// both 0 when off.
void applySoundSwitch();
// Flips the switch and applies it; switching on is heard as a button tap,
// and resumes the music if it is paused (after the background, where it was
// left paused while the switch was off).
void flipSoundSwitch();
