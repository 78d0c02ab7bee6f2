#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/platform/Platform.h"

namespace zv {
class Label;
}

// How a popup's text differs from one popup to another; the rest of its look
// is the same everywhere.
struct PopupLabelStyle {
    float fontSize = 35;
    zv::TextAlign align = zv::TextAlign::Left;
    zv::Color3B fill = zv::Color3B::white();
    // The wrap box, in design units.
    zv::Size box;
};

// A popup's text: "PineappleDemo" with a dark shadow and a thin white
// outline, wrapped in the style's box and set from its top.
zv::Label* createPopupLabel(const std::string& text, const PopupLabelStyle& style);
