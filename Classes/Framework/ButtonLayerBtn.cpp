/*
 * Keeps both sprites alive as long as the button record exists, even after they have been taken
 * off their parent.
 */
#include "Framework/ButtonLayerBtn.h"

#include "engine/scene/Sprite.h"

ButtonLayerBtn::ButtonLayerBtn(engine::Sprite* normal, engine::Sprite* selected)
    : normalSprite(normal), selectedSprite(selected)
{
    if (normalSprite) normalSprite->retain();
    if (selectedSprite) selectedSprite->retain();
}

ButtonLayerBtn::~ButtonLayerBtn()
{
    engine::safeRelease(normalSprite);
    engine::safeRelease(selectedSprite);
}
