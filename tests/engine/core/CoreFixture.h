#pragma once

#include "EngineFixture.h"

#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <functional>
#include <string>
#include <vector>

/// A fresh director on the null renderer with a running scene; torn down after each test.
class CoreFixture : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        runEmptyScene();
    }

    engine::Director* director() const { return engine::Director::getInstance(); }
    engine::Scene* scene() const { return director()->getRunningScene(); }
    /// A plain node already on stage.
    engine::Node* addNode()
    {
        engine::Node* n = engine::Node::create();
        scene()->addChild(n);
        return n;
    }
    void step(int frames = 1) { stepFrames(frames); }
};

/// A node that writes what happens to it into a shared log and counts its timer calls.
class LogNode : public engine::Node {
public:
    static LogNode* create(std::vector<std::string>* log, const std::string& name)
    {
        auto* n = new LogNode();
        n->log_ = log;
        n->name_ = name;
        n->autorelease();
        return n;
    }
    ~LogNode() override
    {
        if (destroyed_) *destroyed_ = true;
    }

    void note(const std::string& what) { log_->push_back(name_ + ":" + what); }
    void tickA(float) { note("A"); ++ticks; }
    void tickB(float) { note("B"); ++ticks; }
    void update(float dt) override
    {
        note("update");
        dts.push_back(dt);
    }
    void callback() { note("call"); }
    void callbackN(engine::Node* sender) { note(sender == this ? "callN:self" : "callN:other"); }

    /// Removes itself with cleanup and drops the reference the test handed over.
    void removeAndRelease()
    {
        note("die");
        removeFromParentAndCleanup(true);
        release();
    }
    void removeAndReleaseTimer(float) { removeAndRelease(); }

    int ticks = 0;
    std::vector<float> dts;
    bool* destroyed_ = nullptr;

private:
    LogNode() = default;
    std::vector<std::string>* log_ = nullptr;
    std::string name_;
};

/// A scene that logs its lifecycle calls and its destruction.
class LogScene : public engine::Scene {
public:
    static LogScene* create(std::vector<std::string>* log, const std::string& name)
    {
        auto* s = new LogScene();
        s->init();
        s->log_ = log;
        s->name_ = name;
        s->autorelease();
        return s;
    }
    ~LogScene() override { note("dtor"); }
    void onEnter() override
    {
        engine::Scene::onEnter();
        note("enter");
        if (onEnterHook) onEnterHook();
    }
    void onEnterTransitionDidFinish() override
    {
        engine::Scene::onEnterTransitionDidFinish();
        note("entered");
        if (onEnteredHook) onEnteredHook();
    }
    void onExitTransitionDidStart() override
    {
        engine::Scene::onExitTransitionDidStart();
        note("exitStart");
    }
    void onExit() override
    {
        engine::Scene::onExit();
        note("exit");
    }
    void cleanup() override
    {
        engine::Scene::cleanup();
        note("cleanup");
    }
    void note(const std::string& what) { log_->push_back(name_ + ":" + what); }
    std::function<void()> onEnterHook, onEnteredHook;

private:
    std::vector<std::string>* log_ = nullptr;
    std::string name_;
};
