#pragma once

/// Text helpers for the tutorial's typewriter.
namespace TamRix {
/// Byte length of the first n UTF-8 characters of text, judged by lead bytes only; never counts
/// past the terminating zero nor a character that would run past it.
int getByteCountForCharCount(const char* text, int n);
} // namespace TamRix
