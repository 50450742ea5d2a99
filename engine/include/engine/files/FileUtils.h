#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace engine {

/// Finds content through the search paths and reads whole files; knows the writable folder.
/// Names that are asked for and not found are counted, so tests can fail on any miss.
class FileUtils {
public:
    static FileUtils* getInstance();
    static void destroyInstance();

    /// The folder everything relative is looked up in, last of all.
    void setResourceRoot(const std::string& root);
    const std::string& getResourceRoot() const { return root_; }
    /// Replaces the search-path list; each entry is relative to the resource root (or absolute).
    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    /// Absolute paths come back unchanged; otherwise the first existing root/path/name in list
    /// order, then root/name; a miss gives the name back unchanged and is counted.
    std::string fullPathForFilename(const std::string& name);
    /// Like fullPathForFilename, for the file beside `relativeTo` first.
    std::string fullPathFromRelativeFile(const std::string& name, const std::string& relativeTo);
    /// The same lookup without counting a miss; empty when not found.
    std::string findFile(const std::string& name) const;
    bool isFileExist(const std::string& name) const;

    /// The whole file, looked up by name; empty with `ok` false when it cannot be read.
    std::vector<uint8_t> getFileData(const std::string& name, bool* ok = nullptr);
    std::string getStringFromFile(const std::string& name, bool* ok = nullptr);

    /// `$VORLAK_DATA_DIR`, else `$XDG_DATA_HOME/vorlak`, else `~/.local/share/vorlak`; created; ends with '/'.
    std::string getWritablePath();
    /// Overrides the writable folder (tests use a temporary one).
    void setWritablePath(const std::string& path);

    /// Counts a file that was needed and not found (loaders call this for names they resolved themselves).
    void recordMiss(const std::string& name);
    size_t getMissCount() const { return missed_.size(); }
    const std::set<std::string>& getMissedFiles() const { return missed_; }
    void clearMisses() { missed_.clear(); }

private:
    FileUtils();
    std::string root_;
    std::vector<std::string> searchPaths_;
    std::string writable_;
    std::set<std::string> missed_;
};

} // namespace engine
