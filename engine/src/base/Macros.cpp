/*
 * Writes failed assertions and log lines to stderr; a failed assertion also ends the process.
 */
#include "engine/base/Macros.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace engine {

void assertFailed(const char* file, int line, const char* function, const char* condition, const char* message)
{
    std::fprintf(stderr, "Assertion failed: %s, file %s, line %d, function %s%s%s\n", condition, file, line, function,
                 message && *message ? ": " : "", message ? message : "");
    // abort need not flush open streams, so the text is pushed out first.
    std::fflush(stderr);
    std::abort();
}

// Takes a printf format and its arguments. The newline is added here, so callers leave it out.
void logMessage(const char* format, ...)
{
    std::va_list args;
    va_start(args, format);
    std::fputs("vorlak: ", stderr);
    std::vfprintf(stderr, format, args);
    std::fputc('\n', stderr);
    va_end(args);
}

} // namespace engine
