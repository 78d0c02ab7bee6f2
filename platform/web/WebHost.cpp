#include "platform/web/WebHost.h"

#include <string>

#include "engine/core/Events.h"
#include "engine/platform/web/WebPlatform.h"
#include "engine/time/Director.h"

void WebHost::shareControl() {
    const bool sheet = platform_.share("Zorvia", kShareMessage);
    zv::report(zv::Event{"page", {}}.with("op", std::string("share")).with("sheet", sheet));
}

void WebHost::getInstance() { zv::Director::getInstance().end(); }
