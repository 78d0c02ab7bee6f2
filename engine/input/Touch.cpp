#include "engine/input/Touch.h"

#include "engine/time/Director.h"

namespace zv {

Vec2 Touch::getLocation() const { return Director::getInstance().convertToGL(view_); }
Vec2 Touch::getPreviousLocation() const { return Director::getInstance().convertToGL(previousView_); }

}  // namespace zv
