#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

/// The main thread's pool of references handed over by autorelease(); drained after each frame is drawn.
class AutoreleasePool {
public:
    static AutoreleasePool* getInstance();

    void addObject(Ref* object);
    /// Releases every pooled reference; objects autoreleased while draining go into the next round.
    void clear();
    bool contains(const Ref* object) const;
    size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

} // namespace engine
