// Arbitrary bytes through the JSON reader the game's data and replies use: no crash, no hang.

#include <json/json.h>

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    Json::Value root;
    Json::Reader reader;
    if (reader.parse(text, root, false) && root.isObject()) {
        for (const std::string& key : root.getMemberNames()) (void)root[key].isArray();
    }
    return 0;
}
