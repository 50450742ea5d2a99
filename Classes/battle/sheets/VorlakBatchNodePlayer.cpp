/*
 * Builds a hero from three layered sprites, head, body and weapon, and loads their matching
 * animations by key and level. The body is the parent of the other two, so moving, adding or
 * removing it carries the whole hero. After-images reuse the same assembly, then fade and remove
 * themselves through a callback. They need the sheet of key + "0" to be in the registry already;
 * without it nothing is shown.
 */
#include "battle/sheets/VorlakBatchNodePlayer.h"

#include "battle/sheets/EntityAction.h"

#include "engine/actions/CallFuncN.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Macros.h"
#include "engine/scene/Sprite.h"

#include <cstdio>

namespace {

constexpr float kPlayerFrameDelay = 0.01f;
constexpr int kAfterImageHeadTag = 0;
constexpr int kAfterImageWeaponTag = 1;

// The pattern must take a string and then an int, in that order; results over 159 characters are
// cut.
std::string format(const char* pattern, const std::string& key, int level)
{
    char text[160];
    std::snprintf(text, sizeof text, pattern, key.c_str(), level);
    return text;
}

void loadInto(EntityAction& action, const std::string& path)
{
    // The shared delay is set after loading, so it applies to the animation just loaded.
    action.loadAction(path);
    action.setDelayPerUnit(kPlayerFrameDelay);
}

} // namespace

engine::SpriteBatchNode* VorlakBatchNodePlayer::getBatchNode(const std::string& key, bool& created)
{
    return sheets.getBatchNode(key, created);
}

void VorlakBatchNodePlayer::getStartSprite(const std::string& key, int headLevel, int bodyLevel, int weaponLevel,
                                           engine::Sprite*& head, engine::Sprite*& body, engine::Sprite*& weapon)
{
    // Key "k" with head level 3 asks for frame "k_run_head_3_1".
    head = SheetRegistry::retainedSprite(format("%s_run_head_%d_1", key, headLevel));
    body = SheetRegistry::retainedSprite(format("%s_run_body_%d_1", key, bodyLevel));
    weapon = SheetRegistry::retainedSprite(format("%s_run_w_%d_1", key, weaponLevel));
    // Without a body there is no parent: head and weapon stay detached, but the caller must still
    // release them.
    if (!body)
        return;
    const engine::Size size = body->getContentSize();
    const engine::Point centre(size.width / 2, size.height / 2);
    if (weapon) {
        weapon->setPosition(centre);
        // The negative order draws the weapon behind the body; addAfterImage also relies on it to
        // tell the weapon from the head.
        body->addChild(weapon, -1);
    }
    if (head) {
        head->setPosition(weapon ? weapon->getPosition() : centre);
        body->addChild(head);
    }
}

void VorlakBatchNodePlayer::getActions(int mode, const std::string& key, int headLevel, int bodyLevel, int weaponLevel,
                                       EntityAction* head, EntityAction* body, EntityAction* weapon)
{
    loadInto(head[ACTION_RUN], format("VorlakPlayer/%s%d_run_head", key, headLevel));
    loadInto(body[ACTION_RUN], format("VorlakPlayer/%s%d_run_body", key, bodyLevel));
    loadInto(weapon[ACTION_RUN], format("VorlakPlayer/%s%d_run_weapon", key, weaponLevel));
    // Slots a mode does not load are left untouched, so the caller must not expect them to be
    // reset.
    if (mode == 1)
        return;
    loadInto(head[ACTION_JUMP], format("VorlakPlayer/%s%d_jump_head", key, headLevel));
    loadInto(body[ACTION_JUMP], format("VorlakPlayer/%s%d_jump_body", key, bodyLevel));
    loadInto(weapon[ACTION_JUMP], format("VorlakPlayer/%s%d_jump_weapon", key, weaponLevel));
    if (mode == 2) {
        char path[160];
        // The ready path carries no level, unlike the others: key "k" gives
        // "VorlakPlayer/k_ready", while a level 2 run body gives "VorlakPlayer/k2_run_body".
        std::snprintf(path, sizeof path, "VorlakPlayer/%s_ready", key.c_str());
        loadInto(body[ACTION_READY], path);
        return;
    }
    loadInto(head[ACTION_SKILL], format("VorlakPlayer/%s%d_sp_head", key, headLevel));
    loadInto(body[ACTION_SKILL], format("VorlakPlayer/%s%d_sp_body", key, bodyLevel));
    loadInto(weapon[ACTION_SKILL], format("VorlakPlayer/%s%d_sp_weapon", key, weaponLevel));
}

void VorlakBatchNodePlayer::addAfterImage(const std::string& key, int headLevel, int bodyLevel, int weaponLevel,
                                          const engine::Point& position, bool flipX)
{
    engine::SpriteBatchNode* sheet = sheets.findBatchNode(key + "0");
    engine::Sprite *head = nullptr, *body = nullptr, *weapon = nullptr;
    getStartSprite(key, headLevel, bodyLevel, weaponLevel, head, body, weapon);
    // The body's children keep their own references; the caller's go with the body.
    engine::safeRelease(head);
    engine::safeRelease(weapon);
    // This check comes after the pieces are built, so a body without a sheet must be released
    // here, which lets its children go too.
    if (!body || !sheet) {
        engine::safeRelease(body);
        return;
    }
    body->setPosition(position);
    body->setFlipX(flipX);
    for (engine::Node* child : body->getChildren()) {
        // Order -1 gives the weapon tag 1; the head, added with the default order, gets tag 0.
        child->setTag(child->getZOrder() < 0 ? kAfterImageWeaponTag : kAfterImageHeadTag);
        child->runAction(engine::FadeOut::create(0.8f));
    }
    sheet->addChild(body);
    // The body's 0.1 s fade sets the life of the whole copy, since its removal takes the children
    // along.
    body->runAction(engine::Sequence::create(
        engine::FadeOut::create(0.1f),
        engine::CallFuncN::create(this, callfuncN_selector(VorlakBatchNodePlayer::removeAfterImage))));
    // The sheet holds its own reference from addChild, so the caller's one from getStartSprite can
    // go.
    body->release();
}

void VorlakBatchNodePlayer::removeAfterImage(engine::Node* body)
{
    if (!body)
        return;
    body->removeFromParentAndCleanup(true);
}

void VorlakBatchNodePlayer::clearPlayer(const std::string&)
{
    ENGINE_ASSERT(0, "hero sheets are cleared all at once");
}

void VorlakBatchNodePlayer::clearBatchNode()
{
    sheets.clear();
}
