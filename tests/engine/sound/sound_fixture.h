#pragma once
// A sound directory in a temporary folder, a sound system built on it with a
// table, and rendering of the shared output (no device: the test pulls it).

#include "engine/sound/dx_sound.h"
#include "plat/audio_device.h"
#include "tests/platform/audio/wave_builder.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace soundtest {

using wavetest::Bytes;

inline GSoundEntry Entry(std::int32_t id, const char* name) {
    GSoundEntry entry{};
    entry.id = id;
    std::strncpy(entry.fileName, name, sizeof entry.fileName - 1);
    return entry;
}

// A wave of constant level, so the mixed output tells which file plays.
inline Bytes Level(std::int16_t level, std::size_t frames = 22050) {
    return wavetest::Wave16(std::vector<std::int16_t>(frames, level), 1, 22050);
}

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::SetAudioStreamOpener(nullptr);
        plat::SetAudioMuted(false);
        root_ = std::filesystem::temp_directory_path() /
                ("kvrn-sound-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root_ / "sound");
    }
    void TearDown() override {
        sound_.reset();
        std::filesystem::remove_all(root_);
    }

    void Write(const std::string& name, const Bytes& bytes) {
        std::ofstream(root_ / "sound" / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }

    // A sound system on the table, with the directory set as the game sets
    // it: the data directory + "\sound".
    GDXSound& Create(const std::vector<GSoundEntry>& table) {
        sound_ = std::make_unique<GDXSound>();
        sound_->SetDirectory(root_.string() + "\\sound");
        EXPECT_EQ(sound_->Create(table.data(), static_cast<int>(table.size()),
                                 GDXSound::kGameCapabilities),
                  1);
        return *sound_;
    }

    // The left channel of the last frame after rendering `frames`.
    static int Mixed(std::size_t frames = 600) {
        auto mixer = plat::CurrentAudio();
        if (!mixer)
            return 0;
        std::vector<std::int16_t> out(frames * 2);
        mixer->Mix(out.data(), frames);
        return out[2 * (frames - 1)];
    }

    static std::uint32_t StatusOf(GDXSound& sound, std::int32_t id) {
        std::uint32_t status = 0xFFFF;
        sound.GetStatus(id, &status);
        return status;
    }

    std::filesystem::path root_;
    std::unique_ptr<GDXSound> sound_;
};

} // namespace soundtest
