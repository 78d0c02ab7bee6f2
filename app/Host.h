#pragma once

#include <string>

// What the game asks of the program that hosts it: on Android the host
// activity, on the desktop the window program. Each call is named after the
// host activity's static Java method it stands for.
class Host {
public:
    virtual ~Host() = default;
    // Shares the game (the title screen's share button).
    virtual void shareControl() = 0;
    // Leaves the game (the exit confirmation's yes button).
    virtual void getInstance() = 0;
};

// What sharing the game says of it, wherever it is shared.
inline constexpr const char* kShareMessage =
    "twelve little science experiments to try with a grown-up, from bubbles that bounce to a tornado in a bottle. "
    "Come and play!";

// Shares the game where there is no share sheet: the game's name and
// kShareMessage go to the platform's clipboard (reported as a "clipboard"
// event) and what to tell the player is returned: that they were copied, with
// the line; where the clipboard is refused, `refused` if there is one, or
// else the line itself.
std::string shareByClipboard(const std::string& refused = "");

// The host of this process, if any; the caller keeps it alive while it is
// set. With none, the game's host calls are only reported.
void setHost(Host* host);
Host* currentHost();
