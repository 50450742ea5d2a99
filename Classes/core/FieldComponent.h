#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

/// What the component system needs of a field object. `VorlakFieldObject` derives from it, so
/// its own operations of the same signatures fill these slots.
class FieldComponent {
public:
    /// One battle frame.
    virtual void update(float dt) = 0;
    /// The engine node that shows the object; may be null.
    virtual engine::Node* getBodyNode() = 0;
    virtual engine::Point getCenterPosition() = 0;
    virtual unsigned getType() = 0;
    virtual bool getWaitDelete() = 0;
    /// Marks the object for deletion at the next deleteFieldObjectsWaiting.
    virtual void SetWaitDelete() = 0;
    /// Ends the object's life: body detached, entity deleted through the object manager, object released.
    virtual void removeEntity() = 0;
    /// Fever freezes monsters; monsters turn untouchable for its length.
    virtual void setFeverUntouchable(bool on) {}

protected:
    ~FieldComponent() = default;
};
