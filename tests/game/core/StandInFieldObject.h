#pragma once

#include "core/Entity.h"
#include "core/FieldComponent.h"
#include "core/VorlakObjectManager.h"

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <functional>
#include <string>
#include <vector>

/// A body node that records the component system's pause and resume calls.
class RecordingNode : public engine::Node {
public:
    static RecordingNode* make()
    {
        auto* n = new RecordingNode();
        n->autorelease();
        return n;
    }
    void pauseSchedulerAndActions() override
    {
        paused = true;
        engine::Node::pauseSchedulerAndActions();
    }
    void resumeSchedulerAndActions() override
    {
        paused = false;
        engine::Node::resumeSchedulerAndActions();
    }
    bool paused = false;
};

/// The smallest field object the component system can step: it logs its steps and its death.
class StandInFieldObject : public engine::Ref, public FieldComponent {
public:
    using Log = std::vector<std::string>;

    static StandInFieldObject* spawn(VorlakObjectManager& manager, FAMILY_ID family, unsigned type, std::string name,
                                     Log* log)
    {
        auto* o = new StandInFieldObject(manager, type, std::move(name), log);
        o->setEntity(family);
        return o;
    }

    void update(float dt) override
    {
        ++steps;
        if (log)
            log->push_back(name);
        if (onUpdate)
            onUpdate(*this);
    }
    engine::Node* getBodyNode() override { return body; }
    engine::Point getCenterPosition() override { return engine::Point(static_cast<float>(entity->id), 1.0f); }
    unsigned getType() override { return type; }
    bool getWaitDelete() override { return waitDelete; }
    void SetWaitDelete() override { waitDelete = true; }
    void removeEntity() override
    {
        if (log)
            log->push_back("~" + name);
        if (Entity* e = manager.getEntity(entity->id))
            manager.deleteEntity(e);
        release();
    }
    void setFeverUntouchable(bool on) override { untouchable = on; }

    Entity* getEntity() const { return entity; }
    RecordingNode* getRecordingBody() const { return body; }

    std::function<void(StandInFieldObject&)> onUpdate;
    int steps = 0;
    bool untouchable = false;

private:
    StandInFieldObject(VorlakObjectManager& manager, unsigned type, std::string name, Log* log)
        : manager(manager), type(type), name(std::move(name)), log(log)
    {
        body = RecordingNode::make();
        body->retain();
    }
    ~StandInFieldObject() override { body->release(); }

    void setEntity(FAMILY_ID family)
    {
        entity = manager.createEntity();
        entity->component = this;
        entity->family = family;
        manager.addComponent(family, entity);
    }

    VorlakObjectManager& manager;
    unsigned type;
    std::string name;
    Log* log;
    Entity* entity = nullptr;
    RecordingNode* body = nullptr;  // retained
    bool waitDelete = false;
};
