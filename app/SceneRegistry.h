#pragma once

namespace zv {
class Scene;
}

// Where a screen finds the screens it leads to: the title screen, level
// select and each experiment by number. Each program entry fills it once,
// before the launch, with one explicit call; nothing registers itself, since
// a static library drops objects nothing refers to.
namespace scenes {

// Builds a new scene; may return null when the scene cannot be built.
using Factory = zv::Scene* (*)();

void setTitleScreen(Factory factory);
void setLevelSelect(Factory factory);
void setExperiment(int number, Factory factory);

// A new scene of that screen, or null while none is registered.
[[nodiscard]] zv::Scene* titleScreen();
[[nodiscard]] zv::Scene* levelSelect();
[[nodiscard]] zv::Scene* experiment(int number);
[[nodiscard]] bool hasExperiment(int number);

}  // namespace scenes
