// Arbitrary bytes through the JSON reading every JSON file and server reply goes through:
// no crash, no hang, no exception escaping (deep nesting makes the reader throw).

#include "core/JsonClient.h"

#include <json/json.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Json::Value root;
    if (JsonClient::parseJson(reinterpret_cast<const char*>(data), size, root) && root.isObject()) {
        for (const std::string& key : root.getMemberNames()) (void)root[key].isArray();
    }
    return 0;
}
