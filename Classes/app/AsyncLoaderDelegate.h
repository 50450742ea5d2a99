#pragma once

namespace engine {
class Ref;
}

/// What a screen that shows the loading screen implements.
class AsyncLoaderDelegate {
public:
    virtual ~AsyncLoaderDelegate() = default;
    /// The loading screen is done (called through the member pointer given to its start).
    virtual void asyncResourceCallback(engine::Ref* object) = 0;
    /// The screen's own second step after loading.
    virtual void initAsyncLayer(engine::Ref* object) = 0;
};
