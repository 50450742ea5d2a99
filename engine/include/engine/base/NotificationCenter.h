/*
 * Keeps a list of callbacks registered under an observer address and a name, with a removal flag
 * and a posting counter as the state behind changes during a post.
 */
#pragma once

#include "engine/base/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Named notifications posted with an optional object; observers may come and go during a post.
class NotificationCenter {
public:
    using Handler = std::function<void(Ref* object)>;

    static NotificationCenter* getInstance();

    void addObserver(const void* observer, const std::string& name, Handler handler);
    void removeObserver(const void* observer, const std::string& name);
    void removeAllObservers(const void* observer);
    void postNotification(const std::string& name, Ref* object = nullptr);
    int observerCount(const std::string& name) const;

private:
    struct Entry {
        // An untyped address cannot be retained, so an observer must remove its entries before it
        // is destroyed.
        const void* observer;
        std::string name;
        Handler handler;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    int posting_ = 0;
    void purge();
};

} // namespace engine
