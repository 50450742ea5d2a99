/*
 * Fixes the design height at 640 and takes the width from the frame: a 1280 x 720 frame gives 1280
 * x 640.
 */
#include "app/TargetDeviceUtils.h"

#include "engine/director/Director.h"
#include "engine/director/GLView.h"

using namespace engine;

bool TargetDeviceUtils::enableRetinaDisplay(bool, int type)
{
    GLView* view = GLView::sharedOpenGLView();
    Size pixels = view->getFrameSize();
    view->setDesignResolutionSize(pixels.width, 640,
                                  type == RELATIVE_EXACT_FIT ? ResolutionPolicy::ExactFit : ResolutionPolicy::ShowAll);
    return true;
}
