#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::utf8 {

/// UTF-8 to UTF-16; a malformed byte becomes U+FFFD, so hostile text never stops the conversion.
std::u16string toUtf16(std::string_view text);
std::string fromUtf16(std::u16string_view text);
/// Appends one code point as UTF-8.
void append(std::string& out, uint32_t codePoint);
/// The code point starting at `pos` (U+FFFD when malformed); `pos` moves past it.
uint32_t next(std::string_view text, size_t& pos);
/// Where the last character of the text starts (0 for empty text).
size_t lastCharStart(std::string_view text);
/// Characters with no spaces between words: break anywhere (Han, kana, Hangul).
bool isCjk(uint32_t codePoint);

} // namespace engine::utf8
