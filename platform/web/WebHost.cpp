#include "platform/web/WebHost.h"

#include <string>

#include "engine/core/Events.h"
#include "engine/platform/web/WebPlatform.h"
#include "engine/time/Director.h"
#include "framework/Toast.h"

void WebHost::shareControl() {
    zv::Event shared = zv::Event{"page", {}}.with("op", std::string("share"));
    if (platform_.share("Zorvia", kShareMessage)) {
        zv::report(shared.with("sheet", true));
        return;
    }
    const std::string said = shareByClipboard("Find Zorvia at " + zv::WebPlatform::address());
    showToast(said);
    zv::report(shared.with("sheet", false).with("said", said));
}

void WebHost::getInstance() { zv::Director::getInstance().end(); }
