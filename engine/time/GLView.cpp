#include "engine/time/GLView.h"

namespace zv {

GLView* GLView::create() { return createAutoreleased<GLView>(); }

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy) {
    if (width > 0 && height > 0) design_ = {width, height};
}

Vec2 GLView::viewToDesign(Vec2 p) const {
    if (frame_.width <= 0 || frame_.height <= 0) return {};
    return {p.x * design_.width / frame_.width, design_.height - p.y * design_.height / frame_.height};
}

Vec2 GLView::designToView(Vec2 d) const {
    return {d.x * frame_.width / design_.width, (design_.height - d.y) * frame_.height / design_.height};
}

}  // namespace zv
