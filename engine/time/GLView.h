#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace zv {

enum class ResolutionPolicy { ExactFit };

// The rendering view: maps the design space onto the window's pixels. Under
// exact fit x and y stretch independently, so the whole design space fills
// the window whatever its aspect ratio.
class GLView : public Ref {
public:
    static GLView* create(const std::string& name);
    bool init(const std::string& name);
    [[nodiscard]] const std::string& getViewName() const { return name_; }

    void setFrameSize(Size pixels) { frame_ = pixels; }
    [[nodiscard]] Size getFrameSize() const { return frame_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    [[nodiscard]] Size getDesignResolutionSize() const { return design_; }

    // View pixels (origin top-left) to design coordinates (origin
    // bottom-left), and back.
    [[nodiscard]] Vec2 viewToDesign(Vec2 pixels) const;
    [[nodiscard]] Vec2 designToView(Vec2 design) const;

private:
    std::string name_;
    Size frame_{1024, 768};
    Size design_{1024, 768};
};

}  // namespace zv
