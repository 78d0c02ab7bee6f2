#include "menus/MenuScenes.h"

#include "app/SceneRegistry.h"
#include "menus/LevelScene.h"
#include "menus/MainScreen.h"

void registerMenuScenes() {
    scenes::setTitleScreen(&MainScreen::createScene);
    scenes::setLevelSelect(&LevelScene::createScene);
}
