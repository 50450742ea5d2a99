/*
 * Poses a skeleton from keyed timelines at a given time. The time is first wrapped or clamped to
 * the duration, then bone and colour values are interpolated, while attachment names switch
 * without blending. World transforms are left alone, so Skeleton::updateWorldTransform has to
 * follow.
 */
#include "skeleton/Animation.h"

#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonData.h"

#include <algorithm>
#include <cmath>

namespace skeleton {

namespace {

/// The key at or before `time` (the first key when time is before it).
template <class Key>
size_t keyAt(const std::vector<Key>& keys, float time)
{
    // Keys must be sorted by time. With keys at 0, 1 and 1, time 1 gives index 2: among equal
    // times the last key wins.
    auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    return it == keys.begin() ? 0 : size_t(it - keys.begin()) - 1;
}

// `keys` must not be empty, since keys[i] is read unchecked; `count` values of `out` are written
// and the rest stay as they were.
void evaluate(const std::vector<TimelineKey>& keys, float time, int count, float out[4])
{
    const size_t i = keyAt(keys, time);
    const TimelineKey& k = keys[i];
    if (time <= k.time || i + 1 == keys.size() || k.stepped) {
        for (int c = 0; c < count; ++c) out[c] = k.values[c];
        return;
    }
    const TimelineKey& next = keys[i + 1];
    const float span = next.time - k.time;
    // A value of 10 at time 1 and 20 at time 3 gives t = 0.25 and 12.5 at time 1.5.
    const float t = span > 0 ? (time - k.time) / span : 1.0f;
    for (int c = 0; c < count; ++c) out[c] = k.values[c] + (next.values[c] - k.values[c]) * t;
}

} // namespace

float Animation::localTime(float time, bool loop) const
{
    if (duration <= 0) return 0;
    // With duration 2, time 5 becomes 1, and time 2 exactly wraps to 0.
    if (loop) return std::fmod(time, duration);
    return std::min(time, duration);
}

void Animation::apply(Skeleton& skeleton, float time, bool loop) const
{
    const float t = localTime(time, loop);
    auto& bones = skeleton.getBones();
    auto& slots = skeleton.getSlots();
    float v[4];
    for (const Timeline& tl : timelines) {
        if (tl.keys.empty()) continue;
        switch (tl.kind) {
        case TimelineKind::Rotate: {
            evaluate(tl.keys, t, 1, v);
            Bone& b = bones[tl.target];
            // Built from the setup value, so applying twice doesn't accumulate: setup 30 plus key
            // 15 is 45 both times.
            b.rotation = b.getData().rotation + v[0];
            break;
        }
        case TimelineKind::Translate: {
            evaluate(tl.keys, t, 2, v);
            Bone& b = bones[tl.target];
            b.x = b.getData().x + v[0];
            b.y = b.getData().y + v[1];
            break;
        }
        case TimelineKind::Scale: {
            evaluate(tl.keys, t, 2, v);
            Bone& b = bones[tl.target];
            // Scale keys multiply the setup scale: 2 times 1.5 gives 3.
            b.scaleX = b.getData().scaleX * v[0];
            b.scaleY = b.getData().scaleY * v[1];
            break;
        }
        case TimelineKind::Color:
            evaluate(tl.keys, t, 4, v);
            slots[tl.target].color = engine::Color4F{v[0], v[1], v[2], v[3]};
            break;
        }
    }
    for (const AttachmentTimeline& tl : attachmentTimelines) {
        if (tl.keys.empty()) continue;
        skeleton.setSlotAttachment(tl.slot, tl.keys[keyAt(tl.keys, t)].nameId);
    }
}

} // namespace skeleton
