// Closing the game's window while the trophy room shows its mounts ends the
// run cleanly, and so does the game released in the room without a close
// (its window destroyed, or the program ending): the room takes its mounts
// back before the game releases the sprite list they hang in.

#include "plat/profile.h"
#include "startup_fixture.h"
#include "trophies/records/trophy_records.h"
#include "trophies/room/trophy_room_wnd.h"

namespace startup_test {
namespace {

class RoomWithMounts : public StartupFixture {
protected:
    void EnterRoom() {
        StartToLodge();
        GTrophyRecords records(plat::ApplicationProfile());
        // An elk and a ram on the wall.
        ASSERT_TRUE(records.Store("Elk", {"Tester", 915100000, 2 | (1 << 4) | (300 << 16), 700}));
        ASSERT_TRUE(records.Store("Ram", {"Tester", 915200000, 1 | (1 << 4) | (170 << 16), 260}));
        const plat::Point sign = OpaquePoint(*game().trophyButton);
        backend->MoveMouse(sign.x, sign.y);
        Settle(2);
        backend->Click(sign.x, sign.y);
        ASSERT_TRUE(TurnUntil(
            [&] { return game().state == game_state::TrophyRoom && game().trophyRoomEntered; }));
        Settle(5);
        auto& room = dynamic_cast<GTrophyRoomWnd&>(*game().trophyRoom);
        ASSERT_EQ(room.MountCount(), 2u);
    }
};

TEST_F(RoomWithMounts, ClosingTheWindowEndsTheRun) {
    ASSERT_NO_FATAL_FAILURE(EnterRoom());
    backend->RequestClose();
    EXPECT_EQ(game().Run(), 0);
    EXPECT_EQ(game().state, game_state::Quit);
    app.reset();
}

TEST_F(RoomWithMounts, TheGameReleasedInTheRoomLetsGoOfEveryMountOnce) {
    ASSERT_NO_FATAL_FAILURE(EnterRoom());
    app.reset();
}

} // namespace
} // namespace startup_test
