#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

// The resource folder being written: paths are relative to it.
class Output {
public:
    explicit Output(std::string root);
    std::string path(const std::string& rel) const;  // creates the parent folders
    bool writeText(const std::string& rel, const std::string& text) const;
    bool writeBytes(const std::string& rel, const std::vector<std::uint8_t>& bytes) const;
    const std::string& root() const { return root_; }

    static std::string base64(const std::vector<std::uint8_t>& bytes);
    static std::uint32_t hash(const std::string& s);  // stable per name, for colours and tones

private:
    std::string root_;
};

}  // namespace assetgen
