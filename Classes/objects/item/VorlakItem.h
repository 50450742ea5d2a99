#pragma once

#include "battle/sheets/EntityAction.h"
#include "objects/VorlakSpriteObject.h"
#include "objects/item/VorlakItemData.h"

#include <string>

class VorlakBatchNodeItem;

/// A pick-up of the battle field (family 10): a one-sprite object the hero takes on contact.
class VorlakItem : public VorlakSpriteObject {
public:
    /// Tag of the magnet's pull on the sprite.
    static constexpr int PULL_ACTION_TAG = 878894;

    ~VorlakItem() override;

    void setEntity(Entity* entity) override;
    /// The item spawner forgets the item.
    void removeEntityCustom() override;
    void setSpawnPositionY() override;

    /// Gives the item's effect and copies what it gives into `out`.
    virtual void getByPlayer(VorlakItemData& out) = 0;
    /// The item's first frame and looping animation from the item sheets; caches the base line.
    virtual void loadSprite(const std::string& name);
    /// Where a thrown item flies; nothing for most items.
    virtual void setDest();

    void setItemData(const VorlakItemData& data) { itemData = data; }
    const VorlakItemData& getItemData() const { return itemData; }
    /// The move target becomes (x, y); the first argument is not used.
    void setStats(float unused, float x, float y);
    bool isEatable() const { return eatable; }
    void setEatable(bool e) { eatable = e; }
    bool isPulled() const { return pulledByMagnet; }
    bool isLanded() const { return landed != 0; }
    float getLifeTimer() const { return lifeTimer; }

    /// The magnet: starts the pull toward a hero within 300 dp when the magnet item is in use.
    void pullByPlayer();
    /// End of the pull: the item sits on the hero, if there still is one.
    void pulled();

protected:
    VorlakItem();
    /// The sprite becomes the first frame of `name` from the item sheets; null (nothing done) without the sheets.
    VorlakBatchNodeItem* setStartSprite(const std::string& name);
    /// Stops every action of the sprite and runs the looping animation.
    void setAnimate();
    /// Coin bookkeeping shared by coins and fever coins: battle coins, run total, profile gold, label.
    void creditCoins();

    VorlakItemData itemData;
    EntityAction action;
    bool eatable = true;
    int landed = 0;
    float lifeTimer = 0;
    bool pulledByMagnet = false;
};
