/*
 * Gives tests a field object and a body node whose steps, pause state and end can be read back.
 * Spawning files the object under its family; each update then counts a step, logs the label and
 * runs an optional hook, and removal logs the label with a tilde. The log belongs to the caller:
 * it may be null, but otherwise must outlive the object.
 */
#pragma once

#include "core/Entity.h"
#include "core/VorlakObjectManager.h"
#include "objects/VorlakFieldObject.h"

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
        // The caller gets no reference of its own, so a node that must outlast the autorelease
        // pool has to be retained, as the field object's constructor does.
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
class StandInFieldObject : public VorlakFieldObject {
public:
    using Log = std::vector<std::string>;

    static StandInFieldObject* spawn(VorlakObjectManager& manager, FAMILY_ID family, unsigned type, std::string name,
                                     Log* log)
    {
        auto* o = new StandInFieldObject(family, type, std::move(name), log);
        // The family is already set by the constructor, which matters because setEntity files the
        // entity under it.
        o->setEntity(manager.createEntity());
        return o;
    }

    void update(float) override
    {
        // Count and log come before the hook, so a hook that reads them sees the current step
        // included.
        ++steps;
        if (log)
            log->push_back(label);
        if (onUpdate)
            onUpdate(*this);
    }
    engine::Node* getBodyNode() override { return body; }
    void setEntity(Entity* e) override { fileEntity(e, family); }
    engine::Rect getBoundingBox() override { return engine::Rect(); }
    bool isNodeFlipX() override { return false; }
    void flipX(bool) override {}
    float getBaseY() override { return 0; }
    float getSkyY() override { return 0; }
    void removeEntityCustom() override
    {
        if (log)
            log->push_back("~" + label);
    }
    // Derived from the entity id, so entity 3 reports (3, 1); it needs setEntity to have run.
    engine::Point getCenterPosition() override { return engine::Point(static_cast<float>(entity->id), 1.0f); }
    void setSpawnPositionY() override {}
    void setFeverStatus(bool on) override { untouchable = on; }

    RecordingNode* getRecordingBody() const { return body; }

    std::function<void(StandInFieldObject&)> onUpdate;
    int steps = 0;
    bool untouchable = false;

private:
    StandInFieldObject(FAMILY_ID family, unsigned t, std::string label, Log* log)
        : family(family), label(std::move(label)), log(log)
    {
        type = t;
        body = RecordingNode::make();
        body->retain();
    }
    ~StandInFieldObject() override { body->release(); }

    FAMILY_ID family;
    std::string label;
    Log* log;
    RecordingNode* body = nullptr;  // retained
};
