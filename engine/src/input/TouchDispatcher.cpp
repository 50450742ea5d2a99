/*
 * Routes finger events to registered delegates in two stages. Targeted handlers see touches one by
 * one in ascending priority and may claim them; standard handlers then get, as one batch, the
 * touches that no swallowing handler hid. The touches map holds one Touch per finger id from began
 * until ended or cancelled, and events for unknown ids are dropped. Delegates may register or
 * unregister inside a callback: additions wait in pendingAdds, removals set a flag, and settle()
 * applies both once the outermost dispatch is over.
 */
#include "engine/input/TouchDispatcher.h"

#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDelegate.h"

#include <algorithm>
#include <map>
#include <set>

namespace engine {

namespace {
enum class Phase { Began, Moved, Ended, Cancelled };
}

// Both targeted and standard stay sorted by ascending priority. Handlers are shared pointers, so
// the copies a dispatch walks see flags and claims change at once.
struct TouchDispatcher::Impl {
    struct Handler {
        TouchDelegate* delegate = nullptr;
        Ref* owner = nullptr;  // not retained: registered delegates are alive; held while dispatching
        // One of targeted and standard is set per handler; it decides which list the handler
        // joins.
        TargetedTouchDelegate* targeted = nullptr;
        StandardTouchDelegate* standard = nullptr;
        int priority = 0;
        bool swallows = false;
        bool removed = false;
        // Ids of touches this handler accepted in began. Later phases reach a targeted handler for
        // these ids alone.
        std::set<int> claimed;
    };
    using HandlerPtr = std::shared_ptr<Handler>;

    std::vector<HandlerPtr> targeted;
    std::vector<HandlerPtr> standard;
    std::vector<HandlerPtr> pendingAdds;
    std::map<int, RefPtr<Touch>> touches;
    // A depth rather than a flag, because a callback can start another dispatch, for example
    // through cancelAllTouches().
    int dispatching = 0;

    static void insert(std::vector<HandlerPtr>& list, HandlerPtr h)
    {
        // Ascending priority; a newcomer goes ahead of those with its priority.
        auto pos = std::lower_bound(list.begin(), list.end(), h->priority,
                                    [](const HandlerPtr& e, int p) { return e->priority < p; });
        // lower_bound finds the first entry whose priority is not smaller: adding 0 to priorities
        // -1, 0, 5 puts it at index 1, before the older 0.
        list.insert(pos, std::move(h));
    }

    void add(HandlerPtr h)
    {
        // Deferred while dispatching, so a delegate added in a callback does not receive the event
        // being delivered.
        if (dispatching > 0) {
            pendingAdds.push_back(std::move(h));
            return;
        }
        // Pick the list before moving: argument evaluation order is unspecified.
        auto& list = h->targeted ? targeted : standard;
        insert(list, std::move(h));
    }

    bool known(TouchDelegate* d) const
    {
        // Handlers marked as removed don't count, so a delegate can be removed and added again
        // within one dispatch.
        auto has = [d](const std::vector<HandlerPtr>& l) {
            return std::any_of(l.begin(), l.end(), [d](const HandlerPtr& h) { return !h->removed && h->delegate == d; });
        };
        return has(targeted) || has(standard) || has(pendingAdds);
    }

    void settle()
    {
        // A nested dispatch leaves the lists alone; the outermost one cleans up when the depth is
        // back to 0.
        if (dispatching > 0) return;
        auto dead = [](const HandlerPtr& h) { return h->removed; };
        targeted.erase(std::remove_if(targeted.begin(), targeted.end(), dead), targeted.end());
        standard.erase(std::remove_if(standard.begin(), standard.end(), dead), standard.end());
        auto adds = std::move(pendingAdds);
        pendingAdds.clear();
        // Inserted in the order they were registered, so among equal priorities the latest comes
        // first, just as with a direct add.
        for (auto& h : adds)
            if (!h->removed) insert(h->targeted ? targeted : standard, h);
    }

    void dispatch(Phase phase, const std::vector<Touch*>& set)
    {
        ++dispatching;
        // Callbacks can change the lists, which would invalidate the iterators, so the walk uses
        // copies.
        auto targetedNow = targeted;
        auto standardNow = standard;
        // Every owner lives until the dispatch ends, even one removed (and dropped by its parent) on the way.
        std::vector<RefPtr<Ref>> owners;
        owners.reserve(targetedNow.size() + standardNow.size());
        for (auto* list : {&targetedNow, &standardNow})
            for (auto& h : *list)
                if (!h->removed) owners.emplace_back(h->owner);
        std::vector<Touch*> unswallowed;
        for (Touch* touch : set) {
            bool swallowed = false;
            int id = touch->getID();
            for (auto& h : targetedNow) {
                // Checked for each touch, since an earlier callback in this dispatch may have
                // removed the handler.
                if (h->removed) continue;
                if (phase == Phase::Began) {
                    if (h->targeted->onTouchBegan(touch)) {
                        // A claimer that removed itself inside began still hides the touch if it swallows.
                        if (!h->removed) h->claimed.insert(id);
                        if (h->swallows) swallowed = true;
                    }
                } else if (h->claimed.count(id)) {
                    if (h->swallows) swallowed = true;
                    // The claim goes before the callback runs, so a nested event for the same id
                    // finds nothing left to deliver to this handler.
                    if (phase != Phase::Moved) h->claimed.erase(id);
                    if (phase == Phase::Moved)
                        h->targeted->onTouchMoved(touch);
                    else if (phase == Phase::Ended)
                        h->targeted->onTouchEnded(touch);
                    else
                        h->targeted->onTouchCancelled(touch);
                }
                // With a swallowing handler at -5 and another at 0, a touch claimed by the first
                // reaches neither the second nor the standard handlers. If the first doesn't
                // swallow, both can claim it.
                if (swallowed) break;
            }
            if (!swallowed) unswallowed.push_back(touch);
        }
        // Standard handlers get no call at all when every touch was swallowed.
        if (!unswallowed.empty()) {
            for (auto& h : standardNow) {
                if (h->removed) continue;
                switch (phase) {
                case Phase::Began: h->standard->onTouchesBegan(unswallowed); break;
                case Phase::Moved: h->standard->onTouchesMoved(unswallowed); break;
                case Phase::Ended: h->standard->onTouchesEnded(unswallowed); break;
                case Phase::Cancelled: h->standard->onTouchesCancelled(unswallowed); break;
                }
            }
        }
        --dispatching;
        settle();
    }

    /// A new finger with an id seen before: no handler may still think it owns that id.
    void forgetClaims(int id)
    {
        // The standard list is left out because claims are made by targeted handlers alone.
        for (auto* list : {&targeted, &pendingAdds})
            for (auto& h : *list) h->claimed.erase(id);
    }

    // Ends touches as Ended or Cancelled. They leave the map before the dispatch, so inside the
    // callbacks their ids are already free; held keeps the objects behind the raw pointers alive.
    // An id listed twice counts once, because the second lookup fails.
    void finish(const std::vector<TouchPoint>& points, Phase phase)
    {
        std::vector<RefPtr<Touch>> held;
        std::vector<Touch*> set;
        for (const TouchPoint& p : points) {
            auto it = touches.find(p.id);
            if (it == touches.end()) continue;
            it->second->moveTo(p.location);
            held.push_back(it->second);
            set.push_back(it->second.get());
            touches.erase(it);
        }
        if (!set.empty()) dispatch(phase, set);
    }
};

TouchDispatcher::TouchDispatcher() : impl_(std::make_unique<Impl>()) {}
TouchDispatcher::~TouchDispatcher() = default;

void TouchDispatcher::addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallowsTouches)
{
    // A null or already registered delegate is ignored, and the first registration keeps its
    // priority.
    if (!delegate || impl_->known(delegate)) return;
    auto h = std::make_shared<Impl::Handler>();
    h->delegate = delegate;
    h->owner = delegate->getTouchOwner();
    h->targeted = delegate;
    h->priority = priority;
    h->swallows = swallowsTouches;
    impl_->add(std::move(h));
}

void TouchDispatcher::addStandardDelegate(StandardTouchDelegate* delegate, int priority)
{
    if (!delegate || impl_->known(delegate)) return;
    auto h = std::make_shared<Impl::Handler>();
    h->delegate = delegate;
    h->owner = delegate->getTouchOwner();
    h->standard = delegate;
    h->priority = priority;
    impl_->add(std::move(h));
}

void TouchDispatcher::updateTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallowsTouches)
{
    for (auto* list : {&impl_->targeted, &impl_->pendingAdds})
        for (auto it = list->begin(); it != list->end(); ++it) {
            // This copy keeps the handler alive when its list entry is erased below. Its claims
            // survive the move too, so touches in progress continue.
            Impl::HandlerPtr h = *it;
            if (h->removed || h->delegate != delegate) continue;
            h->swallows = swallowsTouches;
            // With the same priority the handler keeps its place among equals; after a change it
            // goes ahead of those with the new priority.
            if (h->priority == priority) return;
            // An entry in pendingAdds needs just the new number, because settle() sorts it in
            // later.
            h->priority = priority;
            // A dispatch walks its own copy of the list, so the move is safe inside one.
            if (list == &impl_->targeted) {
                list->erase(it);
                Impl::insert(*list, h);
            }
            return;
        }
    // Not registered yet, so the update becomes a first registration.
    addTargetedDelegate(delegate, priority, swallowsTouches);
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate)
{
    for (auto* list : {&impl_->targeted, &impl_->standard, &impl_->pendingAdds})
        for (auto& h : *list)
            if (h->delegate == delegate) h->removed = true;
    impl_->settle();
}

void TouchDispatcher::removeAllDelegates()
{
    for (auto* list : {&impl_->targeted, &impl_->standard, &impl_->pendingAdds})
        for (auto& h : *list) h->removed = true;
    impl_->settle();
    // Later moves and ends of fingers still down find no entry and are ignored.
    impl_->touches.clear();
}

void TouchDispatcher::touchesBegan(const std::vector<TouchPoint>& points)
{
    // A finger that lands while events are off is not recorded, so its moves and end are ignored
    // even if events come back on meanwhile.
    if (!dispatchEvents_ || Director::getInstance()->isInTransition()) return;
    // Callbacks may empty the touches map, for example through removeAllDelegates(); held keeps
    // the raw pointers in set valid until the dispatch is done.
    std::vector<RefPtr<Touch>> held;
    std::vector<Touch*> set;
    for (const TouchPoint& p : points) {
        if (impl_->touches.count(p.id)) continue;
        Touch* t = Touch::create(p.id, p.location);
        impl_->touches[p.id] = t;
        impl_->forgetClaims(p.id);
        held.emplace_back(t);
        set.push_back(t);
    }
    if (!set.empty()) impl_->dispatch(Phase::Began, set);
}

void TouchDispatcher::touchesMoved(const std::vector<TouchPoint>& points)
{
    // Positions aren't updated while events are off, so the next delivered move spans the whole
    // distance since the last delivered one.
    if (!dispatchEvents_ || Director::getInstance()->isInTransition()) return;
    std::vector<RefPtr<Touch>> held;
    std::vector<Touch*> set;
    for (const TouchPoint& p : points) {
        auto it = impl_->touches.find(p.id);
        if (it == impl_->touches.end()) continue;
        it->second->moveTo(p.location);
        held.push_back(it->second);
        set.push_back(it->second.get());
    }
    if (!set.empty()) impl_->dispatch(Phase::Moved, set);
}

void TouchDispatcher::touchesEnded(const std::vector<TouchPoint>& points)
{
    // With events off the finger is still lifted: claimers hear a cancel, so nothing stays pressed
    // and the id is free for the next touch.
    bool deliver = dispatchEvents_ && !Director::getInstance()->isInTransition();
    impl_->finish(points, deliver ? Phase::Ended : Phase::Cancelled);
}

void TouchDispatcher::cancelAllTouches()
{
    // Copied first, because finish() erases from touches while it walks the points. Passing the
    // current location makes previous and current equal.
    std::vector<TouchPoint> all;
    for (auto& [id, touch] : impl_->touches) all.push_back({id, touch->getLocation()});
    if (!all.empty()) impl_->finish(all, Phase::Cancelled);
}

void TouchDispatcher::touchesCancelled(const std::vector<TouchPoint>& points)
{
    // Cancels go through even when events are off, so claims don't linger.
    impl_->finish(points, Phase::Cancelled);
}

} // namespace engine
