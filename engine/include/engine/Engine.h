#pragma once

namespace engine {

/// Ends the running scenes and frees every engine singleton (director, caches, audio, HTTP,
/// input method, fonts, files), in an order where nothing outlives what it uses.
void purgeEngine();

} // namespace engine
