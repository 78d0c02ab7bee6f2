#pragma once

#include <string>

#include "game/EventLog.h"

namespace zv {
class Node;
}

// A JSON string literal, quotes included; UTF-8 passes through and each
// byte that is not part of well-formed UTF-8 becomes U+FFFD.
std::string jsonString(const std::string& text);
// A number as the event log writes it: shortest form, no trailing zeros.
std::string jsonNumber(double value);

// One line of the event log: {"t":..,"frame":..,"type":..,<fields>}.
std::string eventLogLine(const RecordedEvent& event);

// The node tree under `root` as JSON, children in drawing order.
std::string dumpNodeTree(const zv::Node* root);
