#pragma once

#include "battle/sheets/EffectNumber.h"

// The hero's tuning tables, each written once and read by the code that needs it.
// Lengths are design pixels per frame (passed through DeviceConfig::relativePixel) unless said.

/// Animation states of the hero's skeleton.
enum VORLAK_PLAYER_ANIMATION_STATE : int {
    PLAYER_ANIMATION_RUN = 0,
    PLAYER_ANIMATION_ATTACK1 = 1,
    PLAYER_ANIMATION_ATTACK2 = 2,
    PLAYER_ANIMATION_ATTACK3 = 3,
    PLAYER_ANIMATION_JUMP = 4,
    PLAYER_ANIMATION_JUMP_ATTACK = 5,
    PLAYER_ANIMATION_SKILL = 6,
    PLAYER_ANIMATION_READY = 7,
    PLAYER_ANIMATION_MAX = 8,
};

namespace PlayerTables {

// Movement.
constexpr int JUMP_TABLE_SIZE = 22;
/// The rise of a jump by frame; read backwards, its fall.
constexpr int JUMPING_OFFSET[JUMP_TABLE_SIZE] = {18, 18, 30, 30, 12, 12, 12, 12, 12, 12, 12,
                                                 8,  8,  6,  6,  6,  4,  4,  2,  2,  0,  0};
/// The rise after a double jump, read from DOUBLE_JUMP_START.
constexpr int JUMPING_OFFSET2[JUMP_TABLE_SIZE] = {0,  0,  0,  0, 0, 0, 0, 0, 0, 0, 0,
                                                  0, 24, 24, 12, 8, 6, 4, 2, 2, 1, 0};
constexpr int DOUBLE_JUMP_START = 12;
/// Last frame index of the rise; the fall reads JUMPING_OFFSET[FALL_MIRROR - jumpFrame].
constexpr int JUMP_RISE_LAST = 21;
constexpr int FALL_MIRROR = 43;
/// The background sinks while the rise passes this frame and comes back once the fall passes FALL_BOB_FROM.
constexpr int RISE_BOB_FROM = 9;
constexpr int FALL_BOB_FROM = 31;
constexpr float BG_BOB_STEP = 0.5f;
/// Landing bob: up for frames 0-5 after a landing, down for 6-11.
constexpr int LAND_BOB_UP_LAST = 5;
constexpr int LAND_BOB_DOWN_LAST = 11;
/// Ground pull when not jumping.
constexpr float GROUND_PULL = 8.0f;

constexpr int RUSH_TABLE_SIZE = 30;
/// The vertical curve of the zin's rush.
constexpr int SPECIAL_JUMP_OFFSET[RUSH_TABLE_SIZE] = {2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,
                                                      -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2};
constexpr int RUSH_SPEED_FACTOR = 4;
constexpr int TONADO_SPEED_FACTOR = 2;

constexpr int DASH_FRAMES = 5;
/// Speed multiplier by dash frames left: 5 -> x20, 4 -> x13, 3, 2 and 1 -> x5.
constexpr float DASH_MULTIPLIER[3] = {20.0f, 13.0f, 5.0f};
constexpr int dashMultiplier(int framesLeft)
{
    return static_cast<int>(DASH_MULTIPLIER[framesLeft >= 5 ? 0 : framesLeft == 4 ? 1 : 2]);
}
/// Frames the zin and the shaq wait before each step during a hit-stop.
constexpr int HIT_STOP_WAIT = 1;

/// Kick-out: the first KICK_OUT_PUSH_FROM+ frames push left by KICK_OUT_PUSH raw units; then steps are scaled.
constexpr int KICK_OUT_PUSH_FROM = 120;
constexpr float KICK_OUT_PUSH = 10.0f;
constexpr float KICK_OUT_FORWARD = 0.2f;
constexpr float KICK_OUT_BACKWARD = 1.8f;

// First-hit camera push and field scale.
constexpr int FIRST_HIT_FRAMES = 6;
/// Push (raw field units) by zoomFrames - 1.
constexpr int FIRST_HIT_PUSH[FIRST_HIT_FRAMES] = {8, 8, 4, 2, 2, 2};
/// The scale starts when zoomFrames has counted down to this.
constexpr int FIRST_HIT_SCALE_AT = 5;
/// Field scale by comboStep.
constexpr float FIRST_HIT_SCALE[4] = {1.005f, 1.01f, 1.015f, 1.02f};
constexpr float FIRST_HIT_SCALE_SECONDS = 0.1f;
constexpr int FIELD_ZOOM_TAG = 1237;
constexpr float FIELD_HALF_HEIGHT = 320.0f;

// Status durations (seconds).
constexpr float HIT_STOP_SECONDS = 0.2f;
constexpr float HURT_SECONDS = 1.0f;
constexpr float RUSH_SECONDS = 0.5f;
constexpr float RUSH_PROTECT_SECONDS = 1.5f;
constexpr float TONADO_SECONDS = 1.0f;
constexpr float TONADO_SPEED_SECONDS = 0.5f;
constexpr float TONADO_AFTER_SECONDS = 0.5f;
constexpr float SHADOW_READY_SECONDS = 0.9f;
constexpr float SHADOW_ATTACK_SECONDS = 99999.0f;
constexpr float TONADO_FLASH_SECONDS = 0.05f;

// SP.
constexpr float SP_REGEN_SECONDS = 10.0f;
constexpr int SKILL_SP_COST = 20;
constexpr int DASH_SP_COST = 5;
/// Whole seconds between two dashes.
constexpr long long DASH_COOLDOWN_SECONDS = 1;

// Damage taken.
constexpr int ARMOUR_PER_LEVEL = 3;
constexpr int MIN_DAMAGE_TAKEN = 5;
constexpr int HIT_VIBRATE_MS = 300;
constexpr float DEATH_BLINK_SECONDS = 1.0f;
constexpr int DEATH_BLINKS = 10;

// Boxes (dp).
constexpr float WEAPON_SLOT_WIDEN = 20.0f;
constexpr float WHOLE_BODY_WIDEN = 30.0f;
constexpr float TONADO_HEIGHT_STEP = 30.0f;
/// The body slot whose box is narrowed to its middle two thirds.
constexpr const char* NARROWED_BODY_SLOT = "head";

/// Where the hero looks for monsters to attack, from its whole box.
enum ATTACK_AREA_KIND : int {
    ATTACK_AREA_NONE = 0,        // never starts an automatic attack
    ATTACK_AREA_FACING = 1,      // the front area, in front of the side it faces
    ATTACK_AREA_BOTH_SIDES = 2,  // the front area and its copy behind
};

/// What each hero is hurt by, hits with and looks at, by hero type.
struct HERO_PROFILE {
    /// Slots whose boxes are the body (null ends the list).
    const char* body[4];
    /// Weapon slots, each widened by WEAPON_SLOT_WIDEN (null ends the list).
    const char* weapon[2];
    /// While this status is present the whole box widened by WHOLE_BODY_WIDEN is the weapon (0: never).
    int wholeBodyStatus;
    /// The weapon exists only while wholeBodyStatus is present (the tornado), raised by the tornado height.
    bool onlyWholeBody;
    ATTACK_AREA_KIND attackArea;
    /// Animations that count as attacking (null ends the list); with none, wholeBodyStatus does.
    const char* attackAnimations[4];
    /// The cry when hurt.
    const char* cry;
};
constexpr int HERO_TYPES = 3;
constexpr HERO_PROFILE HERO_PROFILES[HERO_TYPES] = {
    // zin
    {{"head", "blegb", "alegb", "body"}, {"weapon", nullptr}, 4, false, ATTACK_AREA_FACING,
     {"attack1", "attack2", "attack3", "jump_attack"}, "snd/s_40.mp3"},
    // midol
    {{"face", "leg1", "leg2", nullptr}, {nullptr, nullptr}, 7, true, ATTACK_AREA_NONE,
     {nullptr, nullptr, nullptr, nullptr}, "snd/s_41.mp3"},
    // shaq
    {{"head", "blegb", "alegb", "body"}, {"weapona", "weaponb"}, 0, false, ATTACK_AREA_BOTH_SIDES,
     {"attack1", "attack2", "jump_attack", nullptr}, "snd/s_42.mp3"},
};

// Combo steps.
struct COMBO_STEP {
    int offset;  // index into the facing's offsets
    float dy;    // dp
    VORLAK_PLAYER_ANIMATION_STATE animation;
    EFFECT_NUMBER effect;
};
constexpr int ZIN_COMBO_STEPS = 4;
constexpr float ZIN_COMBO_OFFSET_RIGHT[3] = {65, 80, 80};
constexpr float ZIN_COMBO_OFFSET_LEFT[3] = {-75, -50, -50};
constexpr COMBO_STEP ZIN_COMBO[ZIN_COMBO_STEPS] = {
    {0, -5, PLAYER_ANIMATION_ATTACK1, EFFECT_ZIN_ATTACKA},
    {2, 0, PLAYER_ANIMATION_ATTACK3, EFFECT_ZIN_ATTACKC},
    {0, -5, PLAYER_ANIMATION_ATTACK1, EFFECT_ZIN_ATTACKA},
    {1, 10, PLAYER_ANIMATION_ATTACK2, EFFECT_ZIN_ATTACKB},
};
constexpr int SHAQ_COMBO_STEPS = 2;
constexpr float SHAQ_COMBO_OFFSET_RIGHT[3] = {35, 50, 50};
constexpr float SHAQ_COMBO_OFFSET_LEFT[3] = {-75, -50, -50};
constexpr COMBO_STEP SHAQ_COMBO[SHAQ_COMBO_STEPS] = {
    {0, -5, PLAYER_ANIMATION_ATTACK1, EFFECT_SHAQ_ATTACKA},
    {2, 0, PLAYER_ANIMATION_ATTACK2, EFFECT_SHAQ_ATTACKB},
};
constexpr float COMBO_EFFECT_DELAY = 0.04f;
/// The zin's first-hit dust, from the hero's position.
constexpr float FIRST_HIT_DUST_X = -100.0f;
constexpr float FIRST_HIT_DUST_Y = 52.0f;

// Guard balls.
constexpr int GUARD_BALL_MAX = 4;
constexpr int GUARD_ANGLES[GUARD_BALL_MAX] = {0, 180, 90, 270};
constexpr int GUARD_STEP_DEGREES = 12;
constexpr float GUARD_RADIUS = 150.0f;

// Charged ball.
constexpr int CHARGE_ACTION_TAG = 887656;
constexpr float CHARGE_FIRST_DELAY = 1.0f;
constexpr float CHARGE_SECOND_DELAY = 4.0f;
constexpr int CHARGE_RESTART_FRAMES = 300;
constexpr float CHARGE_PARTICLE_OFFSET = 50.0f;
constexpr float CHARGE_PARTICLE_SCALE = 0.6f;

// Meteor strike.
constexpr int METEOR_COUNT = 8;
constexpr float METEOR_DELAY_STEP = 0.2f;
constexpr float METEOR_FIRST_X = 1280.0f;
constexpr float METEOR_X_STEP = 120.0f;
constexpr float METEOR_Y = 640.0f;
constexpr float METEOR_STRIKE_SECONDS = 3.0f;

// Blade proc: the blade strikes for 0.7 s; the field node's actions come back just after.
constexpr float BLADE_FIELD_RESUME_SECONDS = 0.75f;

// Shadow attack.
constexpr float SHADOW_TICK_SECONDS = 0.08f;
constexpr float SHADOW_FADE_SECONDS = 0.2f;
constexpr float SHADOW_MUSIC_VOLUME = 0.3f;

// Rush announcement.
constexpr int RUSH_READY_ACTION_TAG = 41501;
constexpr float RUSH_READY_SPRITE_SCALE = 5.0f;
constexpr int RUSH_READY_SHAKES = 10;
constexpr float RUSH_READY_SHAKE_SECONDS = 0.05f;
constexpr float RUSH_READY_TINT_SECONDS = 0.5f;

// Projectile power: 10 x 1.4^level, with 1.4 as a float.
constexpr float POWER_BASE = 1.4f;

} // namespace PlayerTables
