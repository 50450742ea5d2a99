#pragma once

#include "engine/base/RefPtr.h"
#include "engine/input/Menu.h"
#include "engine/input/MenuItem.h"
#include "engine/scene/Layer.h"
#include "engine/text/LabelTTF.h"

/// Six stage numbers to start a battle at, and the switch of the first-hit move.
class LayerStageSelect2 : public engine::Layer {
public:
    enum TAG { TAG_BACK = 99, TAG_FIRST_HIT = 50 };
    static constexpr int kStages = 6;

    ENGINE_CREATE_FUNC(LayerStageSelect2)
    bool init() override;
    void menuHandler(engine::Ref* sender);
    /// The text of the first-hit switch for a flag.
    static const char* firstHitText(bool on);

    engine::Menu* getMenu() const { return menu.get(); }
    engine::LabelTTF* getFirstHitLabel() const { return firstHitLabel.get(); }
    bool isStarted() const { return started; }

private:
    LayerStageSelect2() = default;
    engine::RefPtr<engine::Menu> menu;
    engine::RefPtr<engine::LabelTTF> firstHitLabel;
    bool started = false;
};
