#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace zv {

enum class ResolutionPolicy { ExactFit };

// The rendering view: maps the design space onto the window's pixels. Under
// exact fit x and y stretch independently, so the whole design space fills
// the window whatever its aspect ratio.
class GLView : public Ref {
public:
    static GLView* create();
    bool init() { return true; }

    void setFrameSize(Size pixels) { frame_ = pixels; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    [[nodiscard]] Size getDesignResolutionSize() const { return design_; }

    // View pixels (origin top-left) to design coordinates (origin
    // bottom-left), and back.
    [[nodiscard]] Vec2 viewToDesign(Vec2 pixels) const;
    [[nodiscard]] Vec2 designToView(Vec2 design) const;

private:
    Size frame_{1024, 768};
    Size design_{1024, 768};
};

}  // namespace zv
