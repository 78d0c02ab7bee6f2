#pragma once

#include <iostream>

#include "app/Host.h"

// The desktop window program's host: sharing prints a line about the game,
// leaving ends the main loop.
class DesktopHost : public Host {
public:
    explicit DesktopHost(std::ostream& out = std::cout) : out_(out) {}

    void shareControl() override;
    void getInstance() override;

private:
    std::ostream& out_;
};
