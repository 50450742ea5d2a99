#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/LayerColor.h"

class RankScrollLayer;
namespace engine {
class ScrollView;
class LabelTTF;
}

/// The main menu's ranking panel: background, title and the scrolling rows.
class LayerRanking : public engine::LayerColor {
public:
    static constexpr float kViewWidth = 346;
    static constexpr float kViewHeight = 305;

    ENGINE_CREATE_FUNC(LayerRanking)
    ~LayerRanking() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void refreshScroll();

    RankScrollLayer* getContent() const { return content.get(); }
    engine::ScrollView* getScrollView() const { return scroll.get(); }
    /// The line that says the ranking cannot be reached; hidden while it can.
    engine::LabelTTF* getStatusText() const { return status.get(); }

private:
    LayerRanking();
    void placeScroll();

    engine::Size winSize;
    engine::RefPtr<RankScrollLayer> content;
    engine::RefPtr<engine::ScrollView> scroll;
    engine::RefPtr<engine::LabelTTF> status;
};
