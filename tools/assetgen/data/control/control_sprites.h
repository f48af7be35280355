// "control.spf": every interface frame set of the game. Key index 0.
#pragma once

#include "tools/assetgen/core/sprite_file.h"

namespace assetgen {

// The frame sets this part draws (everything but the weapon pictures).
void AddInterfaceSets(SpriteFileBuilder& control);
// Parts of it, in their own files.
void AddButtonSets(SpriteFileBuilder& control);
void AddInstrumentSets(SpriteFileBuilder& control);
void AddWeatherSets(SpriteFileBuilder& control);
void AddPanelSets(SpriteFileBuilder& control);
void AddMountSet(SpriteFileBuilder& control);

// Button frame orders: which looks a button's frames show, in file order.
enum class ButtonOrder { FocusedNormal, NormalPressed, DisabledNormal };

} // namespace assetgen
