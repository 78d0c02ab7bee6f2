#include "app/Layout.h"

#include "app/Globals.h"

zv::Vec2 design(float x, float y) { return {x * scaleX, y * scaleY}; }
