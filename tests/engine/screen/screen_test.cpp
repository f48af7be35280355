// A screen is made on its first use and only once; one that could not be made
// is asked again on the next use.

#include "engine/screen/screen.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

class CountingScreen : public GScreen {
public:
    explicit CountingScreen(std::vector<bool> results) : results(std::move(results)) {}
    bool Enter() override { return true; }
    void Leave() override {}
    void DrawFrame() override {}
    plat::Window* Window() override { return nullptr; }
    int creates = 0;

protected:
    bool Create() override {
        const bool ok = results.at(static_cast<std::size_t>(creates));
        ++creates;
        return ok;
    }

private:
    std::vector<bool> results;
};

TEST(Screen, IsMadeOnceOnItsFirstUse) {
    CountingScreen screen({true});
    EXPECT_FALSE(screen.Created());
    EXPECT_TRUE(screen.EnsureCreated());
    EXPECT_TRUE(screen.EnsureCreated());
    EXPECT_TRUE(screen.Created());
    EXPECT_EQ(screen.creates, 1);
}

TEST(Screen, ThatCouldNotBeMadeIsAskedAgain) {
    CountingScreen screen({false, false, true});
    EXPECT_FALSE(screen.EnsureCreated());
    EXPECT_FALSE(screen.EnsureCreated());
    EXPECT_FALSE(screen.Created());
    EXPECT_TRUE(screen.EnsureCreated());
    EXPECT_TRUE(screen.EnsureCreated());
    EXPECT_EQ(screen.creates, 3);
}

} // namespace
