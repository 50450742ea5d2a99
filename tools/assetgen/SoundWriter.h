#pragma once

#include "Output.h"

#include <json/json.h>

#include <cstdint>
#include <vector>

namespace assetgen {

// Writes a short tone (or a little tune for music) as WAV or MP3, by the file's extension.
class SoundWriter {
public:
    static constexpr int kRate = 22050;
    explicit SoundWriter(const Output& out) : out_(out) {}
    bool write(const Json::Value& entry);

    static std::vector<std::int16_t> synthesize(const std::string& wave, double frequency, double seconds);

private:
    bool writeWav(const std::string& rel, const std::vector<std::int16_t>& pcm) const;
    bool writeMp3(const std::string& rel, std::vector<std::int16_t> pcm) const;

    const Output& out_;
};

}  // namespace assetgen
