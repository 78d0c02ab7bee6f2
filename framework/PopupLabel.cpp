#include "framework/PopupLabel.h"

#include "engine/scene/Label.h"

zv::Label* createPopupLabel(const std::string& text, const PopupLabelStyle& style) {
    zv::Label* label =
        zv::Label::createWithTTF(text, "PineappleDemo", style.fontSize, style.box, style.align, zv::VerticalAlign::Top);
    label->setColor(style.fill);
    label->enableShadow({0, 0, 0, 230}, {2, -2}, 1);
    label->enableOutline({255, 255, 255, 255}, 0.8f);
    return label;
}
