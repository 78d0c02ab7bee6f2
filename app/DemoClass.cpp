#include "app/DemoClass.h"

#include <string>

#include "app/Host.h"
#include "engine/core/Events.h"

namespace {
void reportHostCall(const char* method) { zv::report(zv::Event{"host", {}}.with("method", std::string(method))); }
}  // namespace

void DemoClass::ShareControl() {
    reportHostCall("ShareControl");
    if (Host* host = currentHost()) host->shareControl();
}

void DemoClass::getInstance() {
    reportHostCall("getInstance");
    if (Host* host = currentHost()) host->getInstance();
}
