/*
 * Finds where to cut UTF-8 text after a number of characters by stepping from lead byte to lead
 * byte.
 */
#include "Framework/TamRix.h"

#include <cstring>

namespace TamRix {

int getByteCountForCharCount(const char* text, int n)
{
    if (!text || n <= 0) return 0;
    const size_t length = std::strlen(text);
    size_t sum = 0;
    for (int i = 0; i < n && sum < length; ++i) {
        unsigned char lead = static_cast<unsigned char>(text[sum]);
        unsigned high = lead >> 4;
        // Lead byte 0xEA has the high half 0xE and counts 3 bytes; a stray continuation byte (0x80
        // to 0xBF) counts 1, so the walk still moves on.
        size_t bytes = high <= 0xB ? 1 : (high <= 0xD ? 2 : (high == 0xE ? 3 : 4));
        if (sum + bytes > length) break;
        sum += bytes;
    }
    return static_cast<int>(sum);
}

} // namespace TamRix
