#pragma once

#include "app/Host.h"

namespace zv {
class WebPlatform;
}

// The web page's host: sharing opens the browser's share sheet where there
// is one, and otherwise does what the desktop does, copying a line to the
// clipboard and saying so on the screen, or where even that is refused,
// saying where the game is found; leaving ends the session, which the page
// then closes onto its goodbye screen. Both are in the event log as "page"
// events.
class WebHost : public Host {
public:
    explicit WebHost(zv::WebPlatform& platform) : platform_(platform) {}

    void shareControl() override;
    void getInstance() override;

private:
    zv::WebPlatform& platform_;
};
