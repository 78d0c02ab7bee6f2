#include "app/DesktopHost.h"

#include "engine/time/Director.h"

void DesktopHost::shareControl() {
    const std::string said = shareByClipboard();
    out_ << said << "\n" << std::flush;
    if (tell_) tell_(said);
}

void DesktopHost::getInstance() { zv::Director::getInstance().end(); }
