#pragma once

// The game's calls into its host. Each reports a "host" event naming the
// host activity's method, then hands the call to the current host.
class DemoClass {
public:
    DemoClass() = delete;

    // Runs the host activity's static "ShareControl" ()V: share the game.
    static void ShareControl();
    // Runs the host activity's static "getInstance" ()V: leave the game.
    static void getInstance();
};
