#pragma once

#include <string>

#include "engine/scene/Layer.h"

namespace zv {
class Label;
class Menu;
class MenuItemImage;
}  // namespace zv

// The settings panel of an experiment screen: a fold-out column of buttons
// at the right edge (level select, sound, restart), the intro popup at play
// start, and the finale that ends in the explanation popup.
class SettingPnl : public zv::Layer {
public:
    static SettingPnl* create();
    bool init() override;

    void openClose(zv::Ref* sender);
    void lvlFun(zv::Ref* sender);
    void sndFun(zv::Ref* sender);
    void replyFun(zv::Ref* sender);
    void shareFun(zv::Ref* sender);
    void instructionFun();
    void instruRemoveFun(zv::Ref* sender);
    void endCall();
    void endCall2();
    void endInstructionFun();
    void endInstruRemoveFun(zv::Ref* sender);
    void clickedSound();

    [[nodiscard]] bool isOpen() const { return openFlag; }

private:
    zv::MenuItemImage* makeButton(const char* name, const char* file, void (SettingPnl::*handler)(zv::Ref*));
    // A popup's text, its full-screen button and the menu holding it.
    struct Popup {
        zv::Label* label = nullptr;
        zv::MenuItemImage* button = nullptr;
        zv::Menu* menu = nullptr;
    };
    Popup openPopup(const std::string& name, const char* text, zv::Vec2 position, zv::Size box,
                    void (SettingPnl::*handler)(zv::Ref*));
    // The explanation's text leaves before its image, the intro's after it.
    enum class TextLeaves { First, Last };
    void closePopup(Popup& popup, TextLeaves text);
    static void unfold(zv::Node* button, float delay, float scale);

    bool openFlag = false;
    zv::MenuItemImage* settingsButton = nullptr;
    zv::MenuItemImage* menuButton = nullptr;
    zv::MenuItemImage* volumeOnButton = nullptr;
    zv::MenuItemImage* volumeOffButton = nullptr;
    zv::MenuItemImage* shareButton = nullptr;
    zv::MenuItemImage* reloadButton = nullptr;
    zv::Menu* panelMenu = nullptr;
    Popup explanationPopup;
    Popup introPopup;
};
