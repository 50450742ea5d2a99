#pragma once

#include "engine/scene/LayerColor.h"

#include <string>
#include <vector>

/// The loading screen: an opaque black layer, optionally with a now-loading look (tip, runner, dots)
/// or a spinner, that loads images in the background and calls its owner back once, when every
/// image has completed (loaded or failed) and at least 3 s have passed.
///
/// The owner adds it as a child (or to its scene) and keeps it until the callback. Removing it with
/// clean-up, or losing its parent, cancels the callback; pending image completions keep the loader
/// itself alive until they arrive.
class AsyncResourceLoader : public engine::LayerColor {
public:
    enum LOADING_MODE { MODE_NOW_LOADING = 0, MODE_SPINNER = 1 };

    static constexpr float kMinimumSeconds = 3.0f;

    ENGINE_CREATE_FUNC(AsyncResourceLoader)
    bool init() override;

    void addLoadImage(const std::string& path);
    /// `argument` and `useThread` are not used: completions always arrive on the main thread.
    /// A second start is ignored.
    void start(LOADING_MODE look, engine::Ref* target, engine::SEL_CallFuncO selector, void* argument,
               bool showScreen, bool useThread);
    /// One completion event: the minimum time or one image.
    void loaded(engine::Ref* object);

    /// A tip for the profile's language.
    std::string getTip() const;
    /// A tip for a language index (0 Korean, 1 the Chinese-text table, 2 Japanese); "" for others.
    static std::string tipFor(int language);
    /// The runner's name for a draw of randGlobal(5), kept inside the five names.
    static const char* runnerName(int draw);

    const std::vector<std::string>& getImages() const { return images; }
    int getEventCount() const { return eventCount; }
    bool hasCalledBack() const { return calledBack_; }
    bool isCancelled() const { return cancelled_; }

    /// Leaving with clean-up means the owner dropped the loader: no callback after that.
    void cleanup() override;

private:
    AsyncResourceLoader() = default;
    void buildNowLoading();
    void buildSpinner();
    void finishIfDone();

    std::vector<std::string> images;
    engine::Ref* target = nullptr;  // not retained: the owner holds the loader, not the reverse
    engine::SEL_CallFuncO selector = nullptr;
    int eventCount = 0;
    size_t imagesDone_ = 0;
    bool minimumTimeDone_ = false;
    bool started_ = false;
    bool calledBack_ = false;
    bool cancelled_ = false;
};
