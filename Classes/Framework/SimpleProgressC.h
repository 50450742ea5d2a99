#pragma once

#include "Framework/SimpleProgressB.h"

/// A SimpleProgressB whose bar (anchor lower left) is scaled horizontally instead of cropped.
class SimpleProgressC : public SimpleProgressB {
public:
    SimpleProgressC() = default;
    ENGINE_CREATE_FUNC(SimpleProgressC)

    void setSprite(const char* image);

protected:
    void showValue() override;
};
