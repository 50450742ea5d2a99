/*
 * Resolves relative names against a root folder and writes text or bytes there, making parent
 * folders on the way. Both write methods open their file through path(), replace what was there,
 * and report failure on stderr and in the result. Two static helpers encode base64 and hash names.
 */
#include "Output.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace assetgen {

Output::Output(std::string root) : root_(std::move(root)) {}

std::string Output::path(const std::string& rel) const {
    std::filesystem::path p = std::filesystem::path(root_) / rel;
    std::error_code ec;
    // The error code overload does not throw; a folder that could not be made shows up later, when
    // opening the file fails.
    std::filesystem::create_directories(p.parent_path(), ec);
    return p.string();
}

bool Output::writeText(const std::string& rel, const std::string& text) const {
    // Binary mode keeps line ends as given on every platform.
    std::ofstream f(path(rel), std::ios::binary | std::ios::trunc);
    f << text;
    if (!f) std::fprintf(stderr, "assetgen: cannot write %s\n", rel.c_str());
    return static_cast<bool>(f);
}

bool Output::writeBytes(const std::string& rel, const std::vector<std::uint8_t>& bytes) const {
    std::ofstream f(path(rel), std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!f) std::fprintf(stderr, "assetgen: cannot write %s\n", rel.c_str());
    return static_cast<bool>(f);
}

std::string Output::base64(const std::vector<std::uint8_t>& in) {
    static const char* t = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    for (; i + 2 < in.size(); i += 3) {
        // Packs three bytes into 24 bits and reads them back as four 6-bit indexes: "Man" becomes
        // "TWFu".
        unsigned v = (in[i] << 16) | (in[i + 1] << 8) | in[i + 2];
        out += t[v >> 18];
        out += t[(v >> 12) & 63];
        out += t[(v >> 6) & 63];
        out += t[v & 63];
    }
    // One or two leftover bytes are padded to four characters: "M" gives "TQ==" and "Ma" gives
    // "TWE=".
    if (i + 1 == in.size()) {
        unsigned v = in[i] << 16;
        out += t[v >> 18];
        out += t[(v >> 12) & 63];
        out += "==";
    } else if (i + 2 == in.size()) {
        unsigned v = (in[i] << 16) | (in[i + 1] << 8);
        out += t[v >> 18];
        out += t[(v >> 12) & 63];
        out += t[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

std::uint32_t Output::hash(const std::string& s) {
    std::uint32_t h = 2166136261u;
    // 32-bit FNV-1a, relying on unsigned wraparound. Reading the characters as unsigned gives the
    // same result whether or not char is signed.
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

}  // namespace assetgen
