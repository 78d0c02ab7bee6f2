#include "menus/MainScreen.h"

MainScreen* MainScreen::create() { return zv::createAutoreleased<MainScreen>(); }

zv::Scene* MainScreen::createScene() { return zv::wrapInScene(create()); }

bool MainScreen::init() { return Layer::init(); }
