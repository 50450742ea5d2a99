/*
 * Delivers named notifications to registered handlers, synchronously and in the order they were
 * added. Removal only marks an entry; purge erases marked entries once no post is running. Entries
 * are shared pointers, so a running post sees marks set by its handlers.
 */
#include "engine/base/NotificationCenter.h"

#include <algorithm>

namespace engine {

NotificationCenter* NotificationCenter::getInstance()
{
    static NotificationCenter center;
    return &center;
}

// An observer has at most one live handler per name; a second add is ignored and the first handler
// stays. The observer pointer only serves as a key and is not dereferenced.
void NotificationCenter::addObserver(const void* observer, const std::string& name, Handler handler)
{
    for (auto& e : entries_)
        if (!e->removed && e->observer == observer && e->name == name) return;
    entries_.push_back(std::make_shared<Entry>(Entry{observer, name, std::move(handler)}));
}

void NotificationCenter::removeObserver(const void* observer, const std::string& name)
{
    for (auto& e : entries_)
        if (e->observer == observer && e->name == name) e->removed = true;
    purge();
}

void NotificationCenter::removeAllObservers(const void* observer)
{
    for (auto& e : entries_)
        if (e->observer == observer) e->removed = true;
    purge();
}

void NotificationCenter::postNotification(const std::string& name, Ref* object)
{
    // Observers added during the post wait for the next one; removed ones are skipped at once.
    auto snapshot = entries_;
    // A counter and not a flag, because handlers may post too: after an inner post it is still
    // above 0, and the erase waits for the outermost one.
    ++posting_;
    for (auto& e : snapshot)
        if (!e->removed && e->name == name) e->handler(object);
    --posting_;
    purge();
}

int NotificationCenter::observerCount(const std::string& name) const
{
    return int(std::count_if(entries_.begin(), entries_.end(),
                             [&](const auto& e) { return !e->removed && e->name == name; }));
}

void NotificationCenter::purge()
{
    if (posting_ > 0) return;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->removed; }),
                   entries_.end());
}

} // namespace engine
