#pragma once

// The bunnymark of our engine beside LÖVE and SFML, in real windows on the
// display: rounds of every peer at every sprite count, interleaved, and the
// ratios of the medians.
void benchBunnymark();
