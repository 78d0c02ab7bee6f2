#include "app/Globals.h"

int32_t whichLevel = 1;
bool isMusicRunning = true;
bool warningPopup = false;
float scaleX = 0;
float scaleY = 0;
float scaleXY = 0;
bool isIphone5 = false;
int32_t I5_Change = 0;

void resetGlobalsToLoadValues() {
    whichLevel = 1;
    isMusicRunning = true;
    warningPopup = false;
    scaleX = scaleY = scaleXY = 0;
    isIphone5 = false;
    I5_Change = 0;
}
