#pragma once

#include "Framework/CloseLayer.h"
#include "engine/base/RefPtr.h"
#include "menus/LayerTutorial.h"

/// What a layer that hosts the tutorial overlay implements: the overlay reports touches back to
/// its host, which decides each step. The host keeps the overlay it opened here.
class TutorialDelegate {
public:
    virtual ~TutorialDelegate() = default;
    virtual void progressTutorial() = 0;
    virtual void stopTutorial() = 0;
    virtual void touchTutorial(int chapter, int count) = 0;
    virtual int getTutorialNo() { return tutorialNo; }
    virtual void setTutorialNo(int no) { tutorialNo = no; }
    virtual int getTutorialProgressNo() { return progressNo; }
    virtual void setTutorialProgressNo(int no) { progressNo = no; }

    LayerTutorial* getTutorialLayer() const { return tutorialLayer.get(); }

protected:
    /// Removes the overlay from the screen and lets it go; safe inside the overlay's own touch.
    void closeTutorialLayer()
    {
        engine::RefPtr<LayerTutorial> overlay = std::move(tutorialLayer);
        closeLayerNode(overlay.get());
    }

    int tutorialNo = -1;
    int progressNo = 0;
    engine::RefPtr<LayerTutorial> tutorialLayer;
};
