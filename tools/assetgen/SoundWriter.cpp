/*
 * Synthesizes a short mono tone from an entry's wave, frequency and length, and stores it as WAV
 * or MP3. The samples are made in memory as 16-bit values first, and the file extension then picks
 * the encoder. Both encoders take the same samples and hand finished bytes to the output object.
 */
#include "SoundWriter.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace assetgen {

// Makes at least 0.02 seconds of samples. Wave names not matched here sound as a plain sine.
std::vector<std::int16_t> SoundWriter::synthesize(const std::string& wave, double f0, double seconds) {
    const size_t n = static_cast<size_t>(std::max(0.02, seconds) * kRate);
    std::vector<std::int16_t> pcm(n);
    const double pi = 3.14159265358979;
    static const double scale[] = {1.0, 1.125, 1.25, 1.5, 1.667, 2.0, 1.5, 1.25};
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        double t = double(i) / kRate, u = double(i) / n;
        double f = f0;
        if (wave == "chirp") f = f0 * (1.0 + u);
        // Four notes a second from eight steps, so the tune repeats after two seconds.
        if (wave == "melody") f = f0 * scale[static_cast<size_t>(t * 4) % 8];
        // Adding up the phase keeps the wave continuous when the frequency changes; computing it
        // from t would make it jump.
        phase += 2 * pi * f / kRate;
        double s;
        if (wave == "square") s = std::sin(phase) >= 0 ? 0.6 : -0.6;
        else if (wave == "saw") s = std::fmod(phase / (2 * pi), 1.0) * 1.2 - 0.6;
        else s = std::sin(phase);
        // Short attack and release so tones start and stop without clicks.
        double env = std::min({1.0, t / 0.005, (seconds - t) / 0.03});
        // Each note fades from full level to about 0.65 before the next one starts.
        if (wave == "melody") env *= 0.6 + 0.4 * std::exp(-std::fmod(t, 0.25) * 8);
        pcm[i] = static_cast<std::int16_t>(std::clamp(s * std::max(0.0, env) * 0.5, -1.0, 1.0) * 32767);
    }
    return pcm;
}

bool SoundWriter::writeWav(const std::string& rel, const std::vector<std::int16_t>& pcm) const {
    const std::uint32_t data = static_cast<std::uint32_t>(pcm.size() * 2);
    // Sized once and filled in place: growing the buffer piecewise trips a false overflow warning.
    std::vector<std::uint8_t> b(44 + data);
    size_t at = 0;
    // Writes the low byte first, as WAV requires, whatever the host's byte order.
    auto put = [&b, &at](std::uint32_t v, int bytes) { for (int k = 0; k < bytes; ++k) b[at++] = static_cast<std::uint8_t>(v >> (8 * k)); };
    auto tag = [&b, &at](const char* s) { for (int k = 0; k < 4; ++k) b[at++] = static_cast<std::uint8_t>(s[k]); };
    // The size field leaves out the tag and itself, hence 36 and not 44.
    tag("RIFF"); put(36 + data, 4); tag("WAVE");
    tag("fmt "); put(16, 4); put(1, 2); put(1, 2); put(kRate, 4); put(kRate * 2, 4); put(2, 2); put(16, 2);
    tag("data"); put(data, 4);
    for (std::int16_t s : pcm) put(static_cast<std::uint16_t>(s), 2);
    return out_.writeBytes(rel, b);
}

bool SoundWriter::writeMp3(const std::string& rel, std::vector<std::int16_t> pcm) const {
    lame_global_flags* gf = lame_init();
    if (!gf) return false;
    lame_set_in_samplerate(gf, kRate);
    lame_set_out_samplerate(gf, kRate);
    lame_set_num_channels(gf, 1);
    lame_set_mode(gf, MONO);
    lame_set_brate(gf, 48);
    lame_set_quality(gf, 7);
    lame_set_bWriteVbrTag(gf, 0);
    if (lame_init_params(gf) < 0) {
        lame_close(gf);
        return false;
    }
    // Leaves room for the encoded samples plus the final flush, which is appended after them.
    std::vector<unsigned char> mp3(pcm.size() * 5 / 4 + 7200 + 7200);
    int n = lame_encode_buffer(gf, pcm.data(), nullptr, static_cast<int>(pcm.size()), mp3.data(), static_cast<int>(mp3.size()));
    // Flushing returns the frames LAME still holds; without it the end of the sound would be lost.
    int m = n >= 0 ? lame_encode_flush(gf, mp3.data() + n, static_cast<int>(mp3.size()) - n) : -1;
    lame_close(gf);
    if (n < 0 || m < 0) {
        std::fprintf(stderr, "assetgen: mp3 encoding failed for %s\n", rel.c_str());
        return false;
    }
    mp3.resize(static_cast<size_t>(n + m));
    return out_.writeBytes(rel, std::vector<std::uint8_t>(mp3.begin(), mp3.end()));
}

bool SoundWriter::write(const Json::Value& e) {
    const std::string path = e["path"].asString();
    auto pcm = synthesize(e.get("wave", "sine").asString(), e.get("frequency", 440).asDouble(), e.get("seconds", 0.2).asDouble());
    // The match is case-sensitive, and other extensions get WAV data.
    if (path.size() > 4 && path.compare(path.size() - 4, 4, ".mp3") == 0) return writeMp3(path, std::move(pcm));
    return writeWav(path, pcm);
}

}  // namespace assetgen
