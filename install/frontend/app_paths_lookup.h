#pragma once
// Reads the App Paths entry that the set-up writes for the game.

#include "install/frontend/game_lookup.h"

AppPathsAnswer LookUpInstalledGame();
