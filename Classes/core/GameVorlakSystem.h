#pragma once

namespace engine {
class Layer;
class LayerColor;
} // namespace engine

class VorlakObjectManager;
class VorlakObjectFactory;
class PlayerSpawnManager;
class NPCSpawnManager;
class ItemSpawnManager;
class ProjectileSpawnManager;
class ComponentSystem;
class VorlakBatchNodePlayer;
class VorlakBatchNodeEffet;
class VorlakBatchNodeItem;
class VorlakBatchNodeUI;
class FieldObjectLabelManager;
class GameVorlakBattleManager;
class GameVorlakDirector;
class VorlakUIManager;
class LayerGameVorlakField;
class FieldLayerMonster;
class VorlakFieldObject;
class RESTInterface;

/// The battle's composition root: the one place through which managers, systems, sheets and screens
/// find each other. Services are built once per process by Init and live until Release.
class GameVorlakSystem {
public:
    /// Builds every battle service; a later call (a replayed prologue) keeps the services already
    /// built and only clears the per-battle registrations.
    static void Init();
    /// Destroys what Init built, in the reverse order.
    static void Release();
    /// Whether Init has built the services.
    static bool isInitialized();

    /// The battle field node, created on first use: emptied, detached, with every sheet cleared.
    static engine::LayerColor* getFieldNode();
    /// Clears the HUD, item, effect and hero sheets and the sprite-frame cache.
    static void ClearBatchNode();
    static void registParticleLayer(engine::Layer* layer);

    /// Clear the merchant's (or the fever monster's) slot, but only if it holds `self`: a second
    /// merchant leaving must not forget the one that is on the field.
    static void clearMarketMonIf(VorlakFieldObject* self);
    static void clearFeverMonIf(VorlakFieldObject* self);

    bool moveOnFirstHit = false;

    static VorlakObjectManager* entityManager;
    static VorlakObjectFactory* entityFactory;
    static PlayerSpawnManager* playerSpawnManager;
    static NPCSpawnManager* npcSpawnManager;
    static ItemSpawnManager* itemSpawnManager;
    static ProjectileSpawnManager* projectileSpawnManager;
    static engine::LayerColor* nodeField;  // one reference for the process
    static ComponentSystem* componentSystem;
    static VorlakBatchNodePlayer* batchNodePlayer;
    static VorlakBatchNodeEffet* batchNodeEffect;
    static VorlakBatchNodeItem* batchNodeItem;
    static VorlakBatchNodeUI* batchNodeUI;
    static FieldObjectLabelManager* fieldObjectLabelManager;
    static GameVorlakBattleManager* battleManager;
    static GameVorlakDirector* director;
    static VorlakUIManager* vorlakUi;             // not owned; the field layer registers it
    static LayerGameVorlakField* vorlakField;     // not owned; the field layer registers itself
    static FieldLayerMonster* fieldMonster;
    static VorlakFieldObject* marketMon;          // not owned; the merchant on the field
    static VorlakFieldObject* feverMon;           // not owned; the fever monster on the field
    static RESTInterface _restInterfaceRank;      // from library load to process exit
    static RESTInterface _restInterfaceScore;
    static engine::Layer* particleLayer;          // not owned
    static engine::Layer* coinLabelLayer;         // not owned
};

/// The one instance (for moveOnFirstHit); null before Init.
extern GameVorlakSystem* gGameVorlakSystem;
