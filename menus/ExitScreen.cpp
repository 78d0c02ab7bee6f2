#include "menus/ExitScreen.h"

#include "app/DemoClass.h"
#include "app/Globals.h"
#include "engine/actions/Tween.h"
#include "engine/scene/Sprite.h"
#include "engine/time/Director.h"

ExitScreen* ExitScreen::create() { return zv::createAutoreleased<ExitScreen>(); }

bool ExitScreen::init() {
    if (!Layer::init()) return false;
    CreatePlayArea();
    // It takes every touch: keyboard play's Tab keeps to its buttons.
    setTouchTarget(TouchTarget::Cover);
    yesButton->setTouchTarget(TouchTarget::Button);
    noButton->setTouchTarget(TouchTarget::Button);
    listen(ClaimedTouches::Swallowed);
    return true;
}

void ExitScreen::CreatePlayArea() {
    const zv::Size win = zv::Director::getInstance().getWinSize();
    dialog = zv::Sprite::create("exit_alert.png");
    dialog->setName("exitDialog");
    addChild(dialog);
    dialog->setPosition(-win.width, win.height / 2);
    if (isIphone5) dialog->setScale(1.5f);

    // Both buttons sit on the dialog's bottom edge, yes at its right end.
    const float dialogWidth = dialog->getContentSize().width;
    yesButton = zv::Sprite::create("exit_yes_btn.png");
    yesButton->setName("yesButton");
    dialog->addChild(yesButton);
    yesButton->setAnchorPoint({0.5f, 0});
    const float yesWidth = yesButton->getContentSize().width;
    yesButton->setPosition(dialogWidth - yesWidth / 2, 0);

    noButton = zv::Sprite::create("exit_no_btn.png");
    noButton->setName("noButton");
    dialog->addChild(noButton);
    noButton->setAnchorPoint({0.5f, 0});
    noButton->setPosition(dialogWidth - (yesWidth + noButton->getContentSize().width / 2), 0);

    dialog->runAction(zv::MoveTo::create(0.3f, {win.width / 2, win.height / 2}));
}

bool ExitScreen::hits(const zv::Sprite* button) const {
    const zv::Vec2 inDialog = dialog->convertToNodeSpace(convertToWorldSpace(touchPoint));
    return button->getBoundingBox().containsPoint(inDialog);
}

void ExitScreen::closeTo(float x) {
    const float y = zv::Director::getInstance().getWinSize().height / 2;
    dialog->runAction(zv::Sequence::create(
        {zv::MoveTo::create(0.3f, {x, y}), zv::CallFunc::create([this] { removeFromParentAndCleanup(true); })}));
}

bool ExitScreen::claimsTouch() const { return dialog->getNumberOfRunningActions() == 0; }

void ExitScreen::touchBegan() {
    if (hits(yesButton)) {
        runAction(
            zv::Sequence::create({zv::DelayTime::create(2), zv::CallFunc::create([] { DemoClass::getInstance(); })}));
    } else if (hits(noButton)) {
        closeTo(zv::Director::getInstance().getWinSize().width + 500);
    }
}

void ExitScreen::touchEnded() { logTouchPoint(); }

void ExitScreen::onKeyReleased(zv::KeyCode key) {
    if (key == zv::KeyCode::Back) closeTo(zv::Director::getInstance().getWinSize().width / 2);
}
