#pragma once

#include "engine/core/Geometry.h"

// Design coordinates (1024 x 768, origin bottom-left) times the layout
// factors.
zv::Vec2 design(float x, float y);
