#include "game/services/game_typed_codes.h"

#include "engine/hunt/hunt_settings.h"
#include "game/tamber_game.h"
#include "game/typed_codes.h"

void GGameTypedCodes::MatchKey(int key) {
    const int code = KeyCodeMatcher().Feed(key);
    if (code >= 0) {
        ApplyKeyCode(code, GHuntSettings::Get());
    }
}

void GGameTypedCodes::MatchCreditsCharacter(int character) {
    if (FeedCreditsCode(game.creditsCodeIndex, character)) {
        // The next step shows the credits again, with the other picture.
        game.altCredits = 1;
        game.creditsEntered = 0;
    }
}
