// Which formats the mixer plays, and turning their bytes into 16-bit samples.

#include "mixer_core.h"

namespace plat {

// Guards what the decoder and renderer assume: DecodeFrames treats whatever is not 8-bit as
// 16-bit, and RenderCursor treats whatever is not stereo as mono.
bool IsPlayableFormat(const WaveFormat& format) {
    if (format.formatTag != kWaveFormatPcm)
        return false;
    if (format.channels != 1 && format.channels != 2)
        return false;
    if (format.bitsPerSample != 8 && format.bitsPerSample != 16)
        return false;
    // 16-bit stereo, for example, must give 2 * 16 / 8 = 4.
    if (format.blockAlign != format.channels * format.bitsPerSample / 8)
        return false;
    return format.samplesPerSec >= kFrequencyMin && format.samplesPerSec <= kFrequencyMax;
}

// Takes frames first up to but not including last and does no bounds check; Unlock caps last at
// voice.frames. In stereo, frames 1 to 3 become samples 2 to 5.
void DecodeFrames(Voice& voice, std::uint32_t first, std::uint32_t last) {
    const std::size_t begin = static_cast<std::size_t>(first) * voice.channels;
    const std::size_t end = static_cast<std::size_t>(last) * voice.channels;
    const std::uint8_t* bytes = voice.bytes.data();
    if (voice.format.bitsPerSample == 8) {
        // 8-bit samples are unsigned around 128.
        for (std::size_t i = begin; i < end; ++i)
            voice.samples[i] = static_cast<std::int16_t>((bytes[i] - 128) * 256);
    } else {
        // Low byte first: the bytes 00 80 make 0x8000, which is -32768 as a signed sample.
        for (std::size_t i = begin; i < end; ++i)
            voice.samples[i] = static_cast<std::int16_t>(
                static_cast<std::uint16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8)));
    }
}

} // namespace plat
