#pragma once

namespace zv {
class Scene;
}

// Where a screen finds the menus it leads to: the title screen and level
// select (experiments are found by number in the catalogue). Each program
// entry fills it once,
// before the launch, with one explicit call; nothing registers itself, since
// a static library drops objects nothing refers to.
namespace scenes {

// Builds a new scene; may return null when the scene cannot be built.
using Factory = zv::Scene* (*)();

void setTitleScreen(Factory factory);
void setLevelSelect(Factory factory);

// A new scene of that screen, or null while none is registered.
[[nodiscard]] zv::Scene* titleScreen();
[[nodiscard]] zv::Scene* levelSelect();

}  // namespace scenes
