#include "app/DesktopHost.h"

#include "engine/time/Director.h"

void DesktopHost::shareControl() { out_ << "Zorvia: " << kShareMessage << "\n" << std::flush; }

void DesktopHost::getInstance() { zv::Director::getInstance().end(); }
