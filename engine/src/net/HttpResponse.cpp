/*
 * Links a response to the request given at construction.
 */
#include "engine/net/HttpResponse.h"

namespace engine {

HttpResponse::HttpResponse(HttpRequest* request) : request_(request) {}

HttpResponse::~HttpResponse() = default;

} // namespace engine
