#pragma once
// The species' pictures as the data generator wrote them, loaded from the
// data directory the tests are given (KVRN_DATA_DIR) on a headless display.

#include "engine/graphics/graphics.h"
#include "tests/animals/animal_fixture.h"

#include <cstdlib>
#include <filesystem>

namespace animaltest {

class PicturesTest : public AnimalTest {
protected:
    void SetUp() override {
        AnimalTest::SetUp();
        const char* data = std::getenv("KVRN_DATA_DIR");
        if (data == nullptr || !std::filesystem::exists(std::filesystem::path(data) / "elk.spf"))
            GTEST_SKIP() << "no generated species pictures";
        ASSERT_TRUE(graphics.Initialize(nullptr, 640, 480, 8));
        animals.Sprites().SetDirectory(data);
        animals.Sprites().Load(
            {ids::Species::Bear, ids::Species::Ram, ids::Species::Elk, ids::Species::Moose}, 4,
            &graphics);
        for (ids::Species s : ids::kAllSpecies)
            ASSERT_TRUE(animals.Sprites().Loaded(s)) << int(s);
        host.hunting = true;
        scene.SetArea(1);
    }
    void TearDown() override {
        made.clear();
        animals.Sprites().ReleaseAll();
        AnimalTest::TearDown();
    }

    GGraphics graphics;
};

} // namespace animaltest
