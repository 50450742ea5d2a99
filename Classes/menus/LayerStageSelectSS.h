#pragma once

#include "engine/base/RefPtr.h"
#include "engine/base/Geometry.h"
#include "engine/input/Menu.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Layer.h"

#include <vector>

/// The stage map of one world: twelve icons on a drawn path, the cleared part in another colour.
class LayerStageSelectSS : public engine::Layer {
public:
    static constexpr int kStagesPerWorld = 12;
    /// The icon places of the one world the map knows, in stage order (design pixels).
    static const engine::Point STAGE_ICON_POSITIONS[kStagesPerWorld];
    static bool isBossStage(int j) { return j % 4 == 3; }

    ENGINE_CREATE_FUNC(LayerStageSelectSS)
    bool init() override;
    void onEnter() override;

    void rebuild();
    /// A stage icon pressed: only the first press of this map counts.
    void stageSelected(engine::Ref* sender);
    /// Starts the stage with that tag (the battle replaces the running scene).
    void startStage(int tag);

    /// The world and the current stage of the map, from the profile's last stage.
    int getWorld() const { return world; }
    int getCurrent() const { return current; }
    engine::Menu* getStageMenu() const { return stageMenu.get(); }
    engine::Node* getIconLayer() const { return iconLayer.get(); }
    const std::vector<engine::Point>& getFullPath() const { return fullPath; }
    const std::vector<engine::Point>& getClearedPath() const { return clearedPath; }
    bool isPathDrawing() const { return pathDrawing; }
    bool isStarted() const { return once; }
    /// The icon of stage j, or null.
    engine::Node* getIcon(int j) const;

private:
    LayerStageSelectSS() = default;
    void drawPaths();

    std::vector<engine::Point> fullPath;
    std::vector<engine::Point> clearedPath;
    engine::RefPtr<engine::Node> iconLayer;
    engine::RefPtr<engine::Menu> stageMenu;
    engine::RefPtr<engine::DrawNode> pathNode;
    bool pathDrawing = false;
    bool once = false;
    int world = 0;
    int current = 0;
};
