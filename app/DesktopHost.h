#pragma once

#include <functional>
#include <iostream>
#include <string>

#include "app/Host.h"

// The desktop window program's host: sharing copies the game's name and a
// line about it to the clipboard and says so (on `out`, and to the player
// through `tell`); leaving ends the main loop.
class DesktopHost : public Host {
public:
    using Tell = std::function<void(const std::string&)>;
    explicit DesktopHost(std::ostream& out = std::cout, Tell tell = nullptr) : out_(out), tell_(std::move(tell)) {}

    void shareControl() override;
    void getInstance() override;

private:
    std::ostream& out_;
    Tell tell_;
};
