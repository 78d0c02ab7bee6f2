#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace zv {

// One finger. Locations arrive in view pixels (origin top-left) and are read
// in design coordinates (origin bottom-left) through the director's view.
class Touch : public Ref {
public:
    Touch(int id, Vec2 viewLocation) : id_(id), view_(viewLocation), previousView_(viewLocation) {}
    [[nodiscard]] int getId() const { return id_; }
    [[nodiscard]] Vec2 getLocation() const;
    [[nodiscard]] Vec2 getPreviousLocation() const;
    void moveTo(Vec2 viewLocation) {
        previousView_ = view_;
        view_ = viewLocation;
    }

private:
    int id_ = 0;
    Vec2 view_;
    Vec2 previousView_;
};

}  // namespace zv
