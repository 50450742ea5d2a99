#pragma once

#include <utility>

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

namespace engine {
/// Two-step construction for create() functions: `obj` (just constructed) is initialised and comes
/// back autoreleased, or is deleted and null comes back when initialisation fails.
template <class T, class Init>
T* initAutoreleased(T* obj, Init&& initialise)
{
    if (initialise(obj)) {
        obj->autorelease();
        return obj;
    }
    delete obj;
    return nullptr;
}

/// The same for a class the caller may construct.
template <class T, class Init>
T* createAutoreleased(Init&& initialise)
{
    return initAutoreleased(new T(), std::forward<Init>(initialise));
}
} // namespace engine

/// create() for a class whose init() takes no arguments.
#define ENGINE_CREATE_FUNC(T) \
    static T* create() { return ::engine::initAutoreleased(new T(), [](T* obj) { return obj->init(); }); }
