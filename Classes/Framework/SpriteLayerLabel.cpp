/*
 * Ties one reference on the label to the holder's lifetime, from constructor to destructor.
 */
#include "Framework/SpriteLayerLabel.h"

#include "Framework/CustomLabelBMFont.h"

SpriteLayerLabel::SpriteLayerLabel(CustomLabelBMFont* node) : node_(node)
{
    if (node_) node_->retain();
}

SpriteLayerLabel::~SpriteLayerLabel() { engine::safeRelease(node_); }
