#pragma once

// Registers the title screen and level select.
void registerMenuScenes();
