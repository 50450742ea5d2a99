/*
 * Copies the first listed font file that exists on this machine to the output path, and leaves an
 * earlier copy alone when it has the same size and is no older than the source. The search is
 * static because main also runs it, to find the face for its labels.
 */
#include "TtfWriter.h"

#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

namespace assetgen {

std::string TtfWriter::findSource(const Json::Value& e) {
    for (const Json::Value& s : e["sources"])
        if (fs::exists(s.asString())) return s.asString();
    // An empty string means that no candidate exists; both callers test for it.
    return {};
}

bool TtfWriter::write(const Json::Value& e) {
    const std::string src = findSource(e);
    if (src.empty()) {
        std::fprintf(stderr, "assetgen: no CJK font found for %s (install fonts-noto-cjk)\n", e["path"].asString().c_str());
        return false;
    }
    const std::string dst = out_.path(e["path"].asString());
    std::error_code ec;
    // Skip the 20 MB copy when the same file is already there.
    if (fs::exists(dst, ec) && fs::file_size(dst, ec) == fs::file_size(src, ec) && fs::last_write_time(dst, ec) >= fs::last_write_time(src, ec))
        return true;
    // With ec passed in, a failed copy becomes a false return instead of an exception.
    fs::copy_file(src, dst, fs::copy_options::overwrite_existing, ec);
    if (ec) std::fprintf(stderr, "assetgen: cannot copy %s: %s\n", src.c_str(), ec.message().c_str());
    return !ec;
}

}  // namespace assetgen
