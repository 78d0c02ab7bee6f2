#include "app/DesktopHost.h"

#include "engine/core/Events.h"
#include "engine/platform/Platform.h"
#include "engine/time/Director.h"

void DesktopHost::shareControl() {
    const std::string line = std::string("Zorvia: ") + kShareMessage;
    zv::Platform* platform = zv::Director::getInstance().getPlatform();
    const bool copied = platform && platform->window().setClipboardText(line);
    zv::report(zv::Event{"clipboard", {}}.with("text", line).with("copied", copied));
    const std::string said = copied ? "Copied to the clipboard!\n" + line : line;
    out_ << said << "\n" << std::flush;
    if (tell_) tell_(said);
}

void DesktopHost::getInstance() { zv::Director::getInstance().end(); }
