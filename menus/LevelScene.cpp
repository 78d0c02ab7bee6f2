#include "menus/LevelScene.h"

#include "app/Globals.h"
#include "framework/Catalogue.h"

LevelScene* LevelScene::create() { return zv::createAutoreleased<LevelScene>(); }

zv::Scene* LevelScene::createScene() { return zv::wrapInScene(create()); }

bool LevelScene::init() { return Layer::init(); }

void LevelScene::playLvl() { startExperiment(whichLevel); }
