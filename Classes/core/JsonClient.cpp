#include "core/JsonClient.h"

#include "engine/base/Macros.h"
#include "engine/files/FileUtils.h"

#include <exception>
#include <vector>

// The reader and styled writer are the ones the save format was made with.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

bool JsonClient::readJson(const char* path, Json::Value& root)
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    bool ok = false;
    std::vector<uint8_t> data = files->getFileData(files->fullPathForFilename(path), &ok);
    if (!ok)
        return false;
    std::string error;
    if (!parseJson(reinterpret_cast<const char*>(data.data()), data.size(), root, &error)) {
        ENGINE_LOG("%s: JSON error: %s", path, error.c_str());
        return false;
    }
    return true;
}

bool JsonClient::parseJson(const char* data, size_t size, Json::Value& root, std::string* error)
{
    try {
        Json::Reader reader;
        bool ok = reader.parse(data, data + size, root, true);
        if (!ok && error) {
            *error = reader.getFormattedErrorMessages();
            // One log line: the reader's message spans several.
            for (char& c : *error)
                if (c == '\n')
                    c = ' ';
        }
        return ok;
    } catch (const std::exception& e) {
        // Deep nesting makes the reader throw instead of failing.
        if (error)
            *error = e.what();
        return false;
    }
}

std::string JsonClient::writeStyled(const Json::Value& root)
{
    Json::StyledWriter writer;
    return writer.write(root);
}

#pragma GCC diagnostic pop
