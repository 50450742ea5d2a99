// The object-name reader on arbitrary bytes.
#include "core/JsonClient.h"
#include "core/VorlakObjectName.h"

#include <cstddef>
#include <cstdint>

// Bytes that parseJson turns down end the run here, so readNames only meets trees the parser
// accepted.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Json::Value root;
    if (JsonClient::parseJson(reinterpret_cast<const char*>(data), size, root)) {
        VorlakObjectName table;
        table.readNames(root);
    }
    return 0;
}
