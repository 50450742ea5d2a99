/*
 * Pulls string literals out of C++ source text, picks those that look like content names, and
 * checks them against a set of known names. The names must be added first, because both the
 * selection of bare patterns and the lookup read that set. Literals with printf conversions are
 * turned into regular expressions, so one matching name is enough to resolve them.
 */
#include "AssetLiteralScan.h"

#include <regex>

namespace {
const char* const kExtensions[] = {".png", ".plist", ".fnt", ".mp3", ".wav", ".ttf", ".atlas"};

bool endsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}
}  // namespace

std::vector<std::string> AssetLiteralScan::literals(const std::string& src) {
    std::vector<std::string> out;
    for (size_t i = 0; i < src.size(); ++i) {
        char c = src[i];
        if (c == '/' && i + 1 < src.size() && src[i + 1] == '/') {
            while (i < src.size() && src[i] != '\n') ++i;
        } else if (c == '/' && i + 1 < src.size() && src[i + 1] == '*') {
            size_t end = src.find("*/", i + 2);
            // Lands on the closing slash, which the loop increment then passes. An unclosed
            // comment ends the scan.
            i = end == std::string::npos ? src.size() : end + 1;
        } else if (c == '\'') {
            // Character literals are skipped so that a quoted double quote does not open a string.
            for (++i; i < src.size() && src[i] != '\''; ++i)
                if (src[i] == '\\') ++i;
        } else if (c == '"') {
            std::string lit;
            for (++i; i < src.size() && src[i] != '"' && src[i] != '\n'; ++i) {
                // Drops the backslash and keeps the next character as it is, so an escaped quote
                // does not end the literal.
                if (src[i] == '\\' && i + 1 < src.size()) ++i;
                lit += src[i];
            }
            out.push_back(lit);
        }
    }
    return out;
}

const std::vector<std::string>& AssetLiteralScan::searchPaths() {
    // The empty entry tries the name as written. The others end in a slash because they are joined
    // directly to the name.
    static const std::vector<std::string> paths = {"", "hd/", "hd/font/", "mainUI/", "mainUI/fnt/number_a/"};
    return paths;
}

bool AssetLiteralScan::hasContentExtension(const std::string& s) {
    for (const char* e : kExtensions)
        if (endsWith(s, e) && s.size() > std::string(e).size() && s[0] != '.') return true;
    // Skeleton files are JSON; data tables (scripts/) are hand-written and not checked here.
    return s.rfind("skel/", 0) == 0 && endsWith(s, ".json");
}

bool AssetLiteralScan::isPattern(const std::string& s) { return s.find('%') != std::string::npos; }

// Turns coin_%02d.png into coin_[0-9]+\.png: width digits and minus signs are skipped, and regex
// characters in the fixed text are escaped.
std::string AssetLiteralScan::patternRegex(const std::string& s) {
    std::string re;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '%' && i + 1 < s.size()) {
            size_t j = i + 1;
            while (j < s.size() && (isdigit(static_cast<unsigned char>(s[j])) || s[j] == '-')) ++j;
            if (j < s.size() && (s[j] == 'd' || s[j] == 'i' || s[j] == 'u')) re += "[0-9]+";
            else if (j < s.size() && s[j] == 's') re += ".+";
            else re += ".*";
            // Stops on the conversion letter, so the loop increment continues right after it.
            i = j;
        } else if (std::string(".^$|()[]{}*+?\\").find(c) != std::string::npos) {
            re += '\\';
            re += c;
        } else {
            re += c;
        }
    }
    return re;
}

bool AssetLiteralScan::isAssetLiteral(const std::string& s) const {
    if (s.empty() || s.find(' ') != std::string::npos) return false;
    if (hasContentExtension(s)) return true;
    if (!isPattern(s)) return false;
    // A pattern without a path or extension counts when its fixed head starts a known name family.
    const std::string head = s.substr(0, s.find('%'));
    // Without a minimum length, a literal such as %d would have an empty head, which every name
    // starts with.
    if (head.size() < 3) return false;
    // Names sharing a head are adjacent in the sorted set, beginning at this position, so looking
    // at one entry is enough.
    auto it = names_.lower_bound(head);
    return it != names_.end() && it->rfind(head, 0) == 0;
}

bool AssetLiteralScan::resolves(const std::string& s) const {
    if (!isPattern(s)) {
        // Plain names need only an exact lookup for each prefix: a.png is tried as a.png, then
        // hd/a.png, and so on.
        for (const std::string& prefix : searchPaths())
            if (names_.count(prefix + s)) return true;
        return false;
    }
    const std::regex re(patternRegex(s));
    for (const std::string& prefix : searchPaths()) {
        // The prefix is escaped as well, and the match must cover the whole name, not just part of
        // it.
        const std::regex withPrefix(patternRegex(prefix) + patternRegex(s));
        for (const std::string& n : names_)
            if (std::regex_match(n, prefix.empty() ? re : withPrefix)) return true;
    }
    return false;
}

void AssetLiteralScan::addName(const std::string& name) { names_.insert(name); }
