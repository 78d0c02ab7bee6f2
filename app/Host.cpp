#include "app/Host.h"

namespace {
Host* gHost = nullptr;
}

void setHost(Host* host) { gHost = host; }
Host* currentHost() { return gHost; }
