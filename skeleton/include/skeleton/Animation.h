#pragma once

#include "engine/base/Color.h"

#include <string>
#include <vector>

namespace skeleton {

class Skeleton;

/// One key of a bone or colour timeline: up to four values, held or interpolated to the next key.
struct TimelineKey {
    float time = 0;
    float values[4] = {0, 0, 0, 0};
    bool stepped = false;
};

/// One key of an attachment timeline; `nameId` -1 hides the attachment.
struct AttachmentKey {
    float time = 0;
    int nameId = -1;
};

enum class TimelineKind { Rotate, Translate, Scale, Color };

struct Timeline {
    TimelineKind kind = TimelineKind::Rotate;
    size_t target = 0;  // bone index, or slot index for colour
    std::vector<TimelineKey> keys;
};

struct AttachmentTimeline {
    size_t slot = 0;
    std::vector<AttachmentKey> keys;
};

/// A named animation: timelines over bones and slots, applied on top of the setup pose.
class Animation {
public:
    std::string name;
    float duration = 0;
    std::vector<Timeline> timelines;
    std::vector<AttachmentTimeline> attachmentTimelines;

    /// Poses `skeleton` at `time` (wrapped when looping, else held at the end); the skeleton is
    /// expected to be in its setup pose.
    void apply(Skeleton& skeleton, float time, bool loop) const;
    /// The time inside the animation that `time` shows.
    float localTime(float time, bool loop) const;
};

} // namespace skeleton
