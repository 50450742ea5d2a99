#pragma once

#include "engine/actions/ActionInterval.h"

#include <vector>

namespace engine {

/// Runs its parts together; lasts as long as the longest, each part ending at its own length.
class Spawn : public ActionInterval {
public:
    /// The parts; a null entry ends the list.
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    template <class... More>
    static Spawn* create(FiniteTimeAction* first, More... more)
    {
        return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(more)...});
    }
    ~Spawn() override;

    Spawn* clone() const override;
    Spawn* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

    const std::vector<FiniteTimeAction*>& getActions() const { return actions_; }

protected:
    std::vector<FiniteTimeAction*> actions_;  // retained
    std::vector<bool> finished_;
};

} // namespace engine
