#include "framework/Toast.h"

#include "app/Layout.h"
#include "engine/actions/Tween.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/time/Director.h"
#include "framework/PopupLabel.h"

namespace {
// Above every screen's own layers and dialogs.
constexpr int kToastZ = 30000;
constexpr float kShownSeconds = 3.5f;
}  // namespace

void showToast(const std::string& text) {
    zv::Scene* scene = zv::Director::getInstance().getRunningScene();
    if (!scene) return;
    zv::Sprite* band = zv::Sprite::create("share_toast.png");
    band->setName("toast");
    band->setPosition(design(512, 690));
    const zv::Size size = band->getContentSize();
    zv::Label* label =
        createPopupLabel(text, {.fontSize = 28, .align = zv::TextAlign::Center, .box = {size.width - 60, 96}});
    label->setName("toastLabel");
    label->setPosition(size.width / 2, size.height / 2);
    band->addChild(label);
    scene->addChild(band, kToastZ);
    for (zv::Node* part : {static_cast<zv::Node*>(band), static_cast<zv::Node*>(label)}) {
        part->setOpacity(0);
        part->runAction(zv::Sequence::create(
            {zv::FadeIn::create(0.2f), zv::DelayTime::create(kShownSeconds), zv::FadeOut::create(0.4f)}));
    }
    band->runAction(zv::Sequence::create({zv::DelayTime::create(0.6f + kShownSeconds), zv::RemoveSelf::create()}));
}
