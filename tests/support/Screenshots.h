#pragma once

#include "engine/director/Director.h"
#include "engine/render/OffscreenRenderer.h"

#include <filesystem>
#include <memory>
#include <string>

/// Hands the director a fresh offscreen renderer of that size and returns it; null when none
/// could be made (the director keeps the renderer it had).
inline engine::OffscreenRenderer* useOffscreenRenderer(int w, int h)
{
    std::unique_ptr<engine::OffscreenRenderer> owned = engine::OffscreenRenderer::create(w, h);
    engine::OffscreenRenderer* renderer = owned.get();
    if (renderer) engine::Director::getInstance()->setRenderer(std::move(owned));
    return renderer;
}

/// Where a test leaves a picture to be looked at after the run; the folder is made.
inline std::string artifactPath(const std::string& file)
{
    const std::filesystem::path dir(VORLAK_TEST_ARTIFACT_DIR);
    std::filesystem::create_directories(dir);
    return (dir / file).string();
}
