#include "Framework/Random.h"

#include <cstdint>
#include <ctime>

namespace {

// Unsigned arithmetic: the multiplication is meant to wrap, and only the low 31 bits survive.
uint32_t step(uint64_t seed)
{
    return static_cast<uint32_t>((seed * 1103515245u + 12345u) & 0x7FFFFFFFu);
}

// (seed * n) / (2^31 - 1), divided unsigned; the product is taken wide enough never to wrap.
uint64_t scale(uint32_t seed, uint64_t n)
{
    return static_cast<uint64_t>((static_cast<unsigned __int128>(seed) * n) / 2147483647u);
}

} // namespace

int Random::seedGlobal = static_cast<int>(std::time(nullptr));

int Random::randGlobal(long long n)
{
    uint32_t s = step(static_cast<uint32_t>(seedGlobal));
    seedGlobal = static_cast<int>(s);
    if (n <= 0)
        return 0;
    // Past the int range only for n beyond it: the largest int, never a wrapped negative.
    uint64_t v = scale(s, static_cast<uint64_t>(n));
    return v > static_cast<uint64_t>(INT32_MAX) ? INT32_MAX : static_cast<int>(v);
}

Random::Random()
{
    init();
}

void Random::init()
{
    seed = static_cast<long long>(std::time(nullptr));
}

int Random::range(int a, int b)
{
    uint32_t s = step(static_cast<uint64_t>(seed));
    seed = s;
    int64_t span = static_cast<int64_t>(b) - a;
    if (span <= 0)
        return a;
    return static_cast<int>(a + static_cast<int64_t>(scale(s, static_cast<uint64_t>(span))));
}
