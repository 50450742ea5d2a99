/*
 * Keeps timed statuses in a deque and lets visitors change it mid-walk. While walkDepth is above
 * zero, removal just marks entries as MONSTER_NONE; walk and size skip the marks, and the
 * outermost walk drops them when it ends. current holds the index being visited, so eraseCurrent
 * needs no argument.
 */
#include "objects/monster/MonsterStatusList.h"

void MonsterStatusList::add(MONSTER_STATUS::VALUES value, float seconds)
{
    // Duplicates stay separate entries, each with its own time; has is true until the last one
    // goes.
    entries.emplace_back(value, seconds);
}

bool MonsterStatusList::has(MONSTER_STATUS::VALUES value) const
{
    for (const MONSTER_STATUS_INFO& e : entries) {
        if (e.status == value)
            return true;
    }
    return false;
}

void MonsterStatusList::erase(MONSTER_STATUS::VALUES value)
{
    if (value == MONSTER_STATUS::MONSTER_NONE)
        return;
    if (walkDepth > 0) {
        // The walk holds a reference to its entry: mark now, drop when the walk is over.
        for (MONSTER_STATUS_INFO& e : entries) {
            if (e.status == value)
                e.status = MONSTER_STATUS::MONSTER_NONE;
        }
        return;
    }
    compactValue(value);
}

void MonsterStatusList::eraseCurrent()
{
    if (walkDepth > 0 && current >= 0 && current < static_cast<int>(entries.size()))
        entries[static_cast<size_t>(current)].status = MONSTER_STATUS::MONSTER_NONE;
}

void MonsterStatusList::walk(const std::function<void(MONSTER_STATUS_INFO&)>& visit)
{
    // A visit may start another walk, so the outer index is put back afterwards for eraseCurrent.
    const int outer = current;
    ++walkDepth;
    // The size is read again every step, so entries appended by a visit are visited too.
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].status == MONSTER_STATUS::MONSTER_NONE)
            continue;
        current = static_cast<int>(i);
        visit(entries[i]);
    }
    --walkDepth;
    current = outer;
    // An inner walk must not compact, because erasing would shift the entries under the outer
    // walk's index and reference.
    if (walkDepth == 0)
        compactValue(MONSTER_STATUS::MONSTER_NONE);
}

int MonsterStatusList::size() const
{
    int n = 0;
    for (const MONSTER_STATUS_INFO& e : entries) {
        if (e.status != MONSTER_STATUS::MONSTER_NONE)
            ++n;
    }
    return n;
}

void MonsterStatusList::compactValue(MONSTER_STATUS::VALUES value)
{
    for (auto it = entries.begin(); it != entries.end();) {
        if (it->status == value)
            it = entries.erase(it);
        else
            ++it;
    }
}
