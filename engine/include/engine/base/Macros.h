#pragma once

namespace engine {
[[noreturn]] void assertFailed(const char* file, int line, const char* function, const char* condition, const char* message);
void logMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));
} // namespace engine

/// Stops the program on a broken invariant, naming file, line, function and condition.
#define ENGINE_ASSERT(cond, msg) \
    do { \
        if (!(cond)) ::engine::assertFailed(__FILE__, __LINE__, __func__, #cond, msg); \
    } while (0)

#define ENGINE_LOG(...) ::engine::logMessage(__VA_ARGS__)

/// Two-step construction: construct, then init(); autoreleased on success, null when init fails.
#define ENGINE_CREATE_FUNC(T) \
    static T* create() \
    { \
        T* obj = new T(); \
        if (obj->init()) { \
            obj->autorelease(); \
            return obj; \
        } \
        delete obj; \
        return nullptr; \
    }
