#include "app/DesktopHost.h"

#include "engine/time/Director.h"

void DesktopHost::shareControl() {
    out_ << "Zorvia: twelve little science experiments to try with a grown-up, from bubbles that bounce to a "
            "tornado in a bottle. Come and play!\n"
         << std::flush;
}

void DesktopHost::getInstance() { zv::Director::getInstance().end(); }
