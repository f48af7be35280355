#include "tools/assetgen/sound/src/generate.h"

#include "tools/assetgen/sound/src/catalogue.h"
#include "tools/assetgen/sound/src/finish.h"
#include "tools/assetgen/sound/src/output/wave_file.h"
#include "tools/assetgen/sound/src/speech/narrator.h"

#include <exception>
#include <string>
#include <thread>

namespace assetgen::sound {

namespace {

void writeRemarks(const std::filesystem::path& directory) {
    Narrator narrator;
    for (const SoundEntry& entry : soundCatalogue()) {
        if (entry.use != Use::Remark)
            continue;
        Signal s = narrator.say(std::string(entry.words), entry.delivery);
        finish(s, Use::Remark);
        writeWave(directory / entry.file, s);
    }
}

void writeEffects(const std::filesystem::path& directory) {
    for (const SoundEntry& entry : soundCatalogue())
        if (entry.use != Use::Remark)
            writeWave(directory / entry.file, renderEffect(entry));
}

} // namespace

void generateSounds(const std::filesystem::path& directory) {
    std::filesystem::create_directories(directory);
    std::exception_ptr speechFailure;
    std::thread speech([&] {
        try {
            writeRemarks(directory);
        } catch (...) {
            speechFailure = std::current_exception();
        }
    });
    std::exception_ptr effectsFailure;
    try {
        writeEffects(directory);
    } catch (...) {
        effectsFailure = std::current_exception();
    }
    speech.join();
    if (effectsFailure)
        std::rethrow_exception(effectsFailure);
    if (speechFailure)
        std::rethrow_exception(speechFailure);
}

} // namespace assetgen::sound
