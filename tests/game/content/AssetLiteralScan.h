#pragma once

#include <set>
#include <string>
#include <vector>

// Finds the string literals in C++ source that name content files or frames,
// and checks them against the names the stand-in manifest provides.
class AssetLiteralScan {
public:
    // Every string literal of the source text, comments and character literals skipped.
    static std::vector<std::string> literals(const std::string& source);
    // True for a literal that must resolve to content: a path with a content
    // extension, or a printf pattern over such a path or a known name family.
    bool isAssetLiteral(const std::string& literal) const;
    // True when the literal names something the manifest (or Resources/) provides.
    bool resolves(const std::string& literal) const;

    void addName(const std::string& name);
    const std::set<std::string>& names() const { return names_; }

    static const std::vector<std::string>& searchPaths();

private:
    static bool hasContentExtension(const std::string& s);
    static bool isPattern(const std::string& s);
    static std::string patternRegex(const std::string& s);
    std::set<std::string> names_;
};
