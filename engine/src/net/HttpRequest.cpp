/*
 * Creates autoreleased requests and stores the target and selector for the response callback.
 */
#include "engine/net/HttpRequest.h"

namespace engine {

HttpRequest* HttpRequest::create()
{
    auto* r = new HttpRequest();
    r->autorelease();
    return r;
}

void HttpRequest::setResponseCallback(Ref* target, SEL_HttpResponse selector)
{
    target_ = target;
    selector_ = selector;
}

} // namespace engine
