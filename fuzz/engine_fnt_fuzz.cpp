// Feeds arbitrary bytes to the .fnt text parser: it must never crash, hang or leak.
#include "engine/base/AutoreleasePool.h"
#include "engine/text/BMFontConfiguration.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (engine::BMFontConfiguration* config = engine::BMFontConfiguration::createWithString(text, "fuzz")) {
        // Touch what a label would read.
        for (uint32_t cp : {uint32_t('A'), uint32_t('0'), uint32_t(0x10FFFF)})
            if (const auto* g = config->glyph(cp)) (void)g->rect.size.width;
        (void)config->kerning('A', 'V');
    }
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
