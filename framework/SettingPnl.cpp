#include "framework/SettingPnl.h"

#include "app/Globals.h"
#include "app/Layout.h"
#include "app/SceneRegistry.h"
#include "app/ScreenSounds.h"
#include "engine/actions/Tween.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/TransitionFade.h"
#include "engine/time/Director.h"
#include "framework/Catalogue.h"
#include "framework/PopupLabel.h"
#include "framework/Screen.h"

SettingPnl* SettingPnl::create() { return zv::createAutoreleased<SettingPnl>(); }

zv::MenuItemImage* SettingPnl::makeButton(const char* name, const char* file, void (SettingPnl::*handler)(zv::Ref*)) {
    auto* button =
        zv::MenuItemImage::create(file, file, [this, handler](zv::Ref* sender) { (this->*handler)(sender); });
    button->setName(name);
    return button;
}

bool SettingPnl::init() {
    if (!Layer::init()) return false;
    settingsButton = makeButton("settingsButton", "settings_button.png", &SettingPnl::openClose);
    menuButton = makeButton("menuButton", "menu_button.png", &SettingPnl::lvlFun);
    volumeOnButton = makeButton("volumeOnButton", "volume_on_button.png", &SettingPnl::sndFun);
    volumeOffButton = makeButton("volumeOffButton", "volume_off_button.png", &SettingPnl::sndFun);
    reloadButton = makeButton("reloadButton", "reload_button.png", &SettingPnl::replyFun);
    shareButton = makeButton("shareButton", "share_button.png", &SettingPnl::shareFun);

    // One column at the right edge; the share button waits above the screen.
    const float x = 964 * scaleX + static_cast<float>(I5_Change);
    const std::pair<zv::MenuItemImage*, float> column[] = {{settingsButton, 710}, {menuButton, 610},
                                                           {volumeOnButton, 510}, {volumeOffButton, 510},
                                                           {reloadButton, 410},   {shareButton, 3100}};
    for (const auto& [button, y] : column) {
        button->setPosition(x, y * scaleY);
        button->setScale(button == settingsButton ? scaleXY : 0.0f);
    }
    panelMenu =
        zv::Menu::create({settingsButton, menuButton, volumeOnButton, volumeOffButton, reloadButton, shareButton});
    panelMenu->setName("panelMenu");
    panelMenu->setPosition(0, 0);
    addChild(panelMenu, 250);
    openFlag = false;
    return true;
}

void SettingPnl::clickedSound() { Screen::clickedSound(); }

void SettingPnl::unfold(zv::Node* button, float delay, float scale) {
    button->runAction(zv::Sequence::create({zv::DelayTime::create(delay), zv::ScaleTo::create(0.1f, scale)}));
}

void SettingPnl::openClose(zv::Ref*) {
    clickedSound();
    // A fold under way is neither reversed nor restarted.
    if (shareButton->getNumberOfRunningActions() > 0 || menuButton->getNumberOfRunningActions() > 0) return;
    if (!openFlag) {
        openFlag = true;
        unfold(menuButton, 0.1f, scaleXY);
        if (isMusicRunning)
            unfold(volumeOnButton, 0.2f, scaleXY);
        else
            unfold(volumeOffButton, 0.3f, scaleXY);
        unfold(reloadButton, 0.4f, scaleXY);
        unfold(shareButton, 0.5f, scaleXY);
    } else {
        openFlag = false;
        unfold(menuButton, 0.5f, 0);
        unfold(volumeOnButton, 0.4f, 0);
        unfold(volumeOffButton, 0.3f, 0);
        unfold(reloadButton, 0.2f, 0);
        unfold(shareButton, 0.1f, 0);
    }
}

void SettingPnl::lvlFun(zv::Ref*) {
    clickedSound();
    zv::Director::getInstance().replaceScene(zv::TransitionFade::create(1.0f, scenes::levelSelect()));
}

void SettingPnl::sndFun(zv::Ref*) {
    flipSoundSwitch();
    volumeOnButton->setScale(isMusicRunning ? scaleXY : 0.0f);
    volumeOffButton->setScale(isMusicRunning ? 0.0f : scaleXY);
}

void SettingPnl::replyFun(zv::Ref*) {
    clickedSound();
    startExperiment(whichLevel);
}

void SettingPnl::shareFun(zv::Ref*) {}

SettingPnl::Popup SettingPnl::openPopup(const std::string& name, const char* text, zv::Vec2 position, zv::Size box,
                                        void (SettingPnl::*handler)(zv::Ref*)) {
    Popup popup;
    popup.label = createPopupLabel(text, {.fill = zv::Color3B::yellow(), .box = box});
    popup.label->setName(name + "Label");
    popup.label->setPosition(position);
    popup.label->setScale(scaleX, scaleY);
    addChild(popup.label, 55);
    popup.button = makeButton((name + "PopupButton").c_str(), "start_pop.png", handler);
    popup.button->setScale(scaleX, scaleY);
    popup.button->setPosition(design(512, 384));
    Screen::stretchAcrossTallScreen(popup.button);
    // The text (z 55) is drawn over the popup image (z 50).
    popup.menu = zv::Menu::create({popup.button});
    popup.menu->setName(name + "PopupMenu");
    popup.menu->setPosition(0, 0);
    addChild(popup.menu, 50);
    // Everything stands still until the popup is tapped.
    zv::Director::getInstance().pause();
    return popup;
}

void SettingPnl::closePopup(Popup& popup, TextLeaves text) {
    zv::Director::getInstance().resume();
    clickedSound();
    if (text == TextLeaves::First) popup.label->removeFromParent();
    popup.menu->removeFromParent();
    if (text == TextLeaves::Last) popup.label->removeFromParent();
    popup = Popup{};
}

namespace {
// Popups open only in a running experiment, which has written its number;
// any other number shows an empty popup.
const char* introText() {
    const ExperimentEntry* entry = experimentEntry(whichLevel);
    return entry ? entry->introText : "";
}
const char* explanationText() {
    const ExperimentEntry* entry = experimentEntry(whichLevel);
    return entry ? entry->explanationText : "";
}
}  // namespace

void SettingPnl::instructionFun() {
    clickedSound();
    introPopup = openPopup("intro", introText(), design(530, 384), {668, 460}, &SettingPnl::instruRemoveFun);
}

void SettingPnl::instruRemoveFun(zv::Ref*) { closePopup(introPopup, TextLeaves::Last); }

void SettingPnl::endCall() {
    scheduleOnce([this](float) { endCall2(); }, 3.0f, "endCall2");
}

void SettingPnl::endCall2() {
    const zv::Vec2 places[] = {{262, 500}, {762, 500}, {512, 200}};
    for (int i = 0; i < 3; ++i) {
        zv::ParticleSystem* burst = zv::ParticleSystem::createExplosion();
        burst->setName("finaleBurst" + std::to_string(i + 1));
        // Soft round confetti rather than the preset's bare squares.
        burst->setTexture("particle_glow.png");
        burst->setScale(scaleX, scaleY);
        burst->setPosition(design(places[i].x, places[i].y));
        addChild(burst, 10);
    }
    scheduleOnce([this](float) { endInstructionFun(); }, 5.0f, "endInstructionFun");
}

void SettingPnl::endInstructionFun() {
    clickedSound();
    const float x = 512 * scaleX - 0.1f * static_cast<float>(I5_Change);
    explanationPopup = openPopup("explanation", explanationText(), {x, 384 * scaleY},
                                 {668 + 1.3f * static_cast<float>(I5_Change), 510}, &SettingPnl::endInstruRemoveFun);
}

void SettingPnl::endInstruRemoveFun(zv::Ref*) { closePopup(explanationPopup, TextLeaves::First); }
