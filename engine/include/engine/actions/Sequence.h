#pragma once

#include "engine/actions/ActionInterval.h"

#include <cstddef>
#include <vector>

namespace engine {

/// Runs its parts one after another. Time is split exactly where a part ends and the rest of
/// the frame goes to the next one, so an instant part fires in the frame its time is reached.
class Sequence : public ActionInterval {
public:
    /// The parts in order; a null entry ends the list (as a terminator would).
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    template <class... More>
    static Sequence* create(FiniteTimeAction* first, More... more)
    {
        return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(more)...});
    }
    ~Sequence() override;

    Sequence* clone() const override;
    /// The reversed parts in reverse order; null if a part cannot be reversed.
    Sequence* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

    const std::vector<FiniteTimeAction*>& getActions() const { return actions_; }

protected:
    std::vector<FiniteTimeAction*> actions_;  // retained
    std::vector<double> ends_;                // end time of each part from the start
    std::size_t current_ = 0;
    bool currentStarted_ = false;
};

} // namespace engine
