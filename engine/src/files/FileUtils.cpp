/*
 * Resolves resource names to paths, reads files and picks the writable folder. Lookups go through
 * findFile(), which tries the search paths in order and then the resource root. Names that fail in
 * fullPathForFilename() or getFileData() are logged once each. The instance is created on first
 * use and lasts until destroyInstance().
 */
#include "engine/files/FileUtils.h"

#include "engine/base/Macros.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace engine {

namespace {
FileUtils* gFileUtils = nullptr;

bool isRegularFile(const std::string& p)
{
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

std::string joinPath(const std::string& a, const std::string& b)
{
    if (a.empty()) return b;
    if (b.empty()) return a;
    return a.back() == '/' ? a + b : a + "/" + b;
}
} // namespace

FileUtils* FileUtils::getInstance()
{
    if (!gFileUtils) gFileUtils = new FileUtils();
    return gFileUtils;
}

void FileUtils::destroyInstance()
{
    delete gFileUtils;
    gFileUtils = nullptr;
}

FileUtils::FileUtils()
{
    // A non-empty environment variable wins over the default compiled in; with neither, the root
    // is left unset here.
    if (const char* env = std::getenv("VORLAK_RESOURCE_DIR"); env && *env)
        root_ = env;
#ifdef VORLAK_DEFAULT_RESOURCE_DIR
    else
        root_ = VORLAK_DEFAULT_RESOURCE_DIR;
#endif
}

void FileUtils::setResourceRoot(const std::string& root) { root_ = root; }

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) { searchPaths_ = paths; }

std::string FileUtils::findFile(const std::string& name) const
{
    if (name.empty()) return "";
    if (name.front() == '/') return isRegularFile(name) ? name : "";
    // With root "/res" and search path "hd", "a.png" is tried as "/res/hd/a.png", then
    // "/res/a.png". A search path starting with a slash ignores the root.
    for (const std::string& sp : searchPaths_) {
        std::string base = (!sp.empty() && sp.front() == '/') ? sp : joinPath(root_, sp);
        std::string candidate = joinPath(base, name);
        if (isRegularFile(candidate)) return candidate;
    }
    std::string candidate = joinPath(root_, name);
    if (isRegularFile(candidate)) return candidate;
    return "";
}

bool FileUtils::isFileExist(const std::string& name) const { return !findFile(name).empty(); }

std::string FileUtils::fullPathForFilename(const std::string& name)
{
    // Absolute names come back unchecked, and a miss returns the name itself, so a result does not
    // prove that the file exists.
    if (!name.empty() && name.front() == '/') return name;
    std::string found = findFile(name);
    if (!found.empty()) return found;
    recordMiss(name);
    return name;
}

std::string FileUtils::fullPathFromRelativeFile(const std::string& name, const std::string& relativeTo)
{
    // "ui/menu.txt" and "bg.png" give "ui/bg.png", tried before the search paths.
    fs::path beside = fs::path(relativeTo).parent_path() / name;
    if (isRegularFile(beside.string())) return beside.string();
    return fullPathForFilename(name);
}

void FileUtils::recordMiss(const std::string& name)
{
    // The insert succeeds only for a new name, so a file requested every frame logs one line.
    if (missed_.insert(name).second) ENGINE_LOG("file not found: \"%s\"", name.c_str());
}

std::vector<uint8_t> FileUtils::getFileData(const std::string& name, bool* ok)
{
    // Stays false on each early return. An empty file also yields no bytes but sets it to true, so
    // only the flag tells it from a failure.
    if (ok) *ok = false;
    // A miss reads nothing: the bare name must not be opened relative to the working folder.
    std::string path = findFile(name);
    if (path.empty()) {
        recordMiss(name);
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        ENGINE_LOG("could not read \"%s\"", path.c_str());
        return {};
    }
    if (ok) *ok = true;
    return data;
}

std::string FileUtils::getStringFromFile(const std::string& name, bool* ok)
{
    std::vector<uint8_t> data = getFileData(name, ok);
    return std::string(data.begin(), data.end());
}

void FileUtils::setWritablePath(const std::string& path)
{
    writable_ = path;
    // The closing slash lets callers append a file name directly.
    if (!writable_.empty() && writable_.back() != '/') writable_ += '/';
    std::error_code ec;
    fs::create_directories(writable_, ec);
}

std::string FileUtils::getWritablePath()
{
    // Chosen on the first call and then kept, so later changes to the environment have no effect.
    if (!writable_.empty()) return writable_;
    std::string dir;
    if (const char* d = std::getenv("VORLAK_DATA_DIR"); d && *d)
        dir = d;
    else if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x)
        dir = joinPath(x, "vorlak");
    else if (const char* h = std::getenv("HOME"); h && *h)
        dir = joinPath(h, ".local/share/vorlak");
    else
        dir = "./vorlak-data";
    setWritablePath(dir);
    return writable_;
}

} // namespace engine
