#pragma once

// Prints what particle systems cost a frame: update with few particles alive
// in a large capacity, update and vertex generation per live particle.
void benchParticles();
