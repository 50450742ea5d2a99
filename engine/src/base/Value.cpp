/*
 * Boxes an integer or a string as a reference-counted, autoreleased object.
 */
#include "engine/base/Value.h"

#include <cstdlib>

namespace engine {

Integer* Integer::create(int v)
{
    auto* o = new Integer(v);
    o->autorelease();
    return o;
}

String* String::create(const std::string& s)
{
    auto* o = new String(s);
    o->autorelease();
    return o;
}

// Reads leading digits only: "12ab" gives 12 and "abc" gives 0.
int String::intValue() const
{
    return std::atoi(value_.c_str());
}

} // namespace engine
