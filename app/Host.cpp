#include "app/Host.h"

#include "engine/core/Events.h"
#include "engine/platform/Platform.h"
#include "engine/time/Director.h"

namespace {
Host* gHost = nullptr;
}

void setHost(Host* host) { gHost = host; }
Host* currentHost() { return gHost; }

std::string shareByClipboard(const std::string& refused) {
    const std::string line = std::string("Zorvia: ") + kShareMessage;
    zv::Platform* platform = zv::Director::getInstance().getPlatform();
    const bool copied = platform && platform->window().setClipboardText(line);
    zv::report(zv::Event{"clipboard", {}}.with("text", line).with("copied", copied));
    if (copied) return "Copied to the clipboard!\n" + line;
    return refused.empty() ? line : refused;
}
