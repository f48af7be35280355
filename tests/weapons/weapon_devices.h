#pragma once
// The devices a weapon's screen gives it, made the same way by the tests of
// the weapons and of the screens above them: the two views and sprite lists
// handed to the graphics, and the game's sound device on the headless audio.

#include "engine/graphics/graphics.h"
#include "engine/graphics/graphics_info.h"
#include "engine/graphics/sprite_list.h"
#include "engine/graphics/viewport.h"
#include "engine/sound/dx_sound.h"
#include "plat/audio_device.h"

#include <cstring>
#include <string>
#include <vector>

namespace weapontest {

// Attaches the upper viewport (the top 425 rows over the primary surface) and
// gives the graphics both viewports and both sprite lists; `full` is attached
// by the caller or the screen. False when the graphics refuse them.
inline bool GiveHuntingViews(GGraphics& graphics, GViewport& full, GViewport& upper,
                             GSpriteList& background, GSpriteList& overlay) {
    const plat::Rect upperRect{0, 0, 640, 425};
    upper.Attach(graphics.Primary(), graphics.Back(), &upperRect, 0, 0);
    GGraphicsInfo info;
    info.backgroundSprites = &background;
    info.overlaySprites = &overlay;
    info.fullViewport = &full;
    info.upperViewport = &upper;
    return graphics.SetInfo(&info);
}

// Creates the sound device with the game's capabilities over the rows (an id
// and the member naming its file) in the data folder's sound folder, the
// audio unmuted and without a stream opener. Returns what Create returns.
template <class Rows, class Row = typename Rows::value_type>
int CreateGameSound(GDXSound& sound, const std::string& dataDir, const Rows& rows,
                    const char* Row::*file) {
    plat::SetAudioStreamOpener(nullptr);
    plat::SetAudioMuted(false);
    std::vector<GSoundEntry> table;
    for (const Row& row : rows) {
        GSoundEntry e{};
        e.id = row.id;
        std::strncpy(e.fileName, row.*file, sizeof e.fileName - 1);
        table.push_back(e);
    }
    sound.SetDirectory(dataDir + "\\sound");
    return sound.Create(table.data(), static_cast<int>(table.size()), GDXSound::kGameCapabilities);
}

} // namespace weapontest
