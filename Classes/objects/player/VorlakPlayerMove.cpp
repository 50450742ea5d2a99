/*
 * Moves the hero one frame at a time by changing moveTarget and copying it to the skeleton.
 * updateMove applies the speed factors, then the horizontal step with its camera push, then the
 * jump, fall or ground pull, and last the rush curve. Its frame counters (jump, dash, kick-out,
 * zoom, hit-stop) advance as the frames are moved, so a frame that waits leaves the others where
 * they are. Subclasses step in through waitsThisFrame and frameSpeedFactor.
 */
#include "objects/player/VorlakPlayer.h"

#include "Framework/DeviceConfig.h"
#include "battle/LayerGameVorlakField.h"
#include "core/CharacterData.h"
#include "core/GameVorlakSystem.h"

#include "engine/Actions.h"
#include "engine/scene/LayerColor.h"
#include "skeleton/SkeletonNode.h"

#include <algorithm>

using namespace PLAYER_STATUS;
using namespace PlayerTables;

namespace {
void setFieldBgOffset(float offset)
{
    if (GameVorlakSystem::vorlakField)
        GameVorlakSystem::vorlakField->setBgOffset(offset);
}
} // namespace

bool VorlakPlayer::hitStopWait()
{
    if (dashFrames != 0 || !isStatus(PLAYER_HIT_STOP))
        return false;
    // The count passes at 0 and 1, so two frames are held and the third moves. updateMove then
    // resets it and the pattern repeats; while the hero is also hurt it is not reset, so the
    // holding stops.
    if (hitStopFrames > HIT_STOP_WAIT)
        return false;
    ++hitStopFrames;
    return true;
}

void VorlakPlayer::updateMove(float)
{
    if (!alive || skillCasting || isStatus(PLAYER_FROZEN) || !skeleton)
        return;
    skeleton->setPosition(moveTarget);

    // Speed changes last one frame only: they live in a local, so stat 0 never drifts.
    int speed = stats[0];
    if (waitsThisFrame())
        return;
    speed *= frameSpeedFactor();
    // Counting down from 5, the factors 20, 13, 5, 5 and 5 make a dash worth 48 ordinary steps.
    if (dashFrames > 0)
        speed *= dashMultiplier(dashFrames);

    moveHorizontally(speed);
    moveVertically();

    if (!(isStatus(PLAYER_HIT_STOP) && isStatus(PLAYER_HURT)))
        hitStopFrames = 0;

    if (isStatus(PLAYER_RUSH)) {
        // Counted before it is read, so entry 0 is used only if rushFrame starts at -1. Read in
        // full, the table rises 30 and falls 30, ending level.
        ++rushFrame;
        if (rushFrame >= 0 && rushFrame < RUSH_TABLE_SIZE)
            moveTarget.y += DeviceConfig::relativePixel(static_cast<float>(SPECIAL_JUMP_OFFSET[rushFrame]));
    }

    if (dashFrames > 0) {
        --dashFrames;
        if (dashFrames == 0) {
            subStatus(PLAYER_DASH);
            setPauseAction(false);
        }
    }

    // Show this frame's result now, so a press is seen in the frame it is handled.
    skeleton->setPosition(moveTarget);
}

void VorlakPlayer::moveHorizontally(int speed)
{
    // Called even when there is no push, because it also runs the zoom countdown and realigns the
    // field.
    const float push = updateMoveZoom();
    float step = DeviceConfig::relativePixel(static_cast<float>(speed) / ENTITY_MOVE_FACTOR) + push;
    if (isFlipX())
        step = -step;

    // Above 120 frames left the hero is pushed left by 10. After that a step of 5 shrinks to 1 and
    // a step of -5 grows to -9, so the drift stays to the left.
    if (kickOutFrames > 0) {
        if (kickOutFrames > KICK_OUT_PUSH_FROM)
            step -= KICK_OUT_PUSH;
        else if (step > 0)
            step *= KICK_OUT_FORWARD;
        else
            step *= KICK_OUT_BACKWARD;
        --kickOutFrames;
    }

    if (sceneActing)
        moveTarget.x += step;
    else
        moveTarget.x = std::clamp(moveTarget.x + step, getLeftEdge(), std::max(getLeftEdge(), getRightEdge()));

    // The clamp lets x reach the edge exactly, hence >=. Setting sceneActing makes this fire once.
    if (releaseRightEdge && !sceneActing && moveTarget.x >= getRightEdge()) {
        flipX(false);
        sceneActing = true;
        if (GameVorlakSystem::vorlakField)
            GameVorlakSystem::vorlakField->reachedRightEdge();
    }
}

void VorlakPlayer::moveVertically()
{
    const float baseY = getBaseY();
    if (jumping) {
        if (jumpFrame <= JUMP_RISE_LAST) {
            if (jumpFrame > RISE_BOB_FROM) {
                camera.bgOffset -= BG_BOB_STEP;
                setFieldBgOffset(camera.bgOffset);
            }
            const int* rise = doubleJumped ? JUMPING_OFFSET2 : JUMPING_OFFSET;
            moveTarget.y += DeviceConfig::relativePixel(static_cast<float>(rise[jumpFrame]));
            ++jumpFrame;
        } else {
            if (jumpFrame > FALL_BOB_FROM) {
                camera.bgOffset += BG_BOB_STEP;
                setFieldBgOffset(camera.bgOffset);
            }
            // Frame 22 reads entry 21 and frame 43 reads entry 0. A longer fall, such as one below
            // the take-off height, stays on entry 0 at 18 per frame.
            const int index = std::max(0, FALL_MIRROR - jumpFrame);
            ++jumpFrame;
            if (moveToGroundLine(baseY, static_cast<float>(JUMPING_OFFSET[index]))) {
                setJump(false);
                setAnimate(PLAYER_ANIMATION_RUN);
                camera.landFrames = 0;
            }
        }
    } else {
        // Six half-steps up and six down cancel out, so the landing bob leaves bgOffset as it
        // found it.
        if (camera.landFrames <= LAND_BOB_UP_LAST) {
            camera.bgOffset += BG_BOB_STEP;
            setFieldBgOffset(camera.bgOffset);
        } else if (camera.landFrames <= LAND_BOB_DOWN_LAST) {
            camera.bgOffset -= BG_BOB_STEP;
            setFieldBgOffset(camera.bgOffset);
        }
        if (camera.landFrames <= LAND_BOB_DOWN_LAST)
            ++camera.landFrames;
        if (!isStatus(PLAYER_RUSH))
            moveToGroundLine(baseY, GROUND_PULL);
    }
}

float VorlakPlayer::updateMoveZoom()
{
    float push = 0;
    engine::Node* field = GameVorlakSystem::nodeField;
    if (zoomFrames > 0) {
        // Read before the countdown: from 6 frames the pushes are 2, 2, 2, 4, 8 and 8, and the
        // scaling starts on the first of them.
        push = static_cast<float>(FIRST_HIT_PUSH[zoomFrames - 1]);
        --zoomFrames;
        if (zoomFrames == FIRST_HIT_SCALE_AT && field) {
            // Stops a zoom still running, so two quick hits do not animate the scale together.
            field->stopActionByTag(FIELD_ZOOM_TAG);
            auto* zoom = engine::Sequence::create(engine::ScaleTo::create(FIRST_HIT_SCALE_SECONDS, FIRST_HIT_SCALE[comboStep & 3]),
                                                  engine::ScaleTo::create(FIRST_HIT_SCALE_SECONDS, 1.0f));
            zoom->setTag(FIELD_ZOOM_TAG);
            field->runAction(zoom);
        }
    }
    if (field && skeleton) {
        // Keep the scaled field aligned on the hero.
        const float s = field->getScale();
        const engine::Point h = skeleton->getPosition();
        const float midX = DeviceConfig::relativePixel(DeviceConfig::winSize.width / 2);
        const float midY = DeviceConfig::relativePixel(FIELD_HALF_HEIGHT);
        const float dx = h.x * s - h.x;
        const float dy = h.y * s - h.y;
        const float x = h.x < midX ? -dx : h.x > midX ? dx : 0.0f;
        const float y = h.y < midY ? -dy : h.y > midY ? dy : 0.0f;
        field->setPosition(engine::Point(x, y));
    }
    return push;
}

bool VorlakPlayer::setJump(bool on)
{
    if (!on) {
        jumping = false;
        doubleJumped = false;
        jumpFrame = 0;
        return true;
    }
    if (!jumping) {
        jumping = true;
        jumpFrame = 0;
    } else {
        if (doubleJumped || shopLevel(5) <= 0)
            return false;
        doubleJumped = true;
        // The second table is zero before entry 12, so the rise starts there. This also turns a
        // falling hero back into the rising branch.
        jumpFrame = DOUBLE_JUMP_START;
    }
    playHeroEffect(EFFECT_RUN, getPosition(), 0, 1.0f);
    return true;
}
