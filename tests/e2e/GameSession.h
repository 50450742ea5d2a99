#pragma once

#include "EngineFixture.h"

#include "engine/base/Geometry.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

class ButtonLayer;
namespace engine {
class Node;
class RecordingAudioBackend;
class Scene;
}

/// The whole game as a player meets it: started through its own entry on the null backend in a
/// writable folder that outlives a restart, then driven only by fingers and typed keys.
class GameSession : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Starts the game as the platform does (a fresh process: no profile or battle services yet).
    void launch();
    /// Ends the game as the desktop shell does, then forgets every process-wide game state, so the
    /// next launch is a new process in the same writable folder. Fails the test for files missed.
    void quit();
    bool running() const { return launched_; }
    const std::string& writableDir() const { return writable_.path(); }

    engine::Scene* scene() const;
    /// The first node of type T in the running scene, depth first; null when there is none.
    template <class T>
    T* find() const
    {
        T* found = nullptr;
        walk([&](engine::Node* n) {
            if (!found) found = dynamic_cast<T*>(n);
        });
        return found;
    }
    /// Every node of the running scene, depth first.
    void walk(const std::function<void(engine::Node*)>& visit) const;

    /// One frame; images asked for land first, as if every image loaded within a frame.
    void frame();
    void frames(int n);
    void seconds(float s);
    /// Steps until `done` or `limit` seconds of game time; whether `done` became true.
    bool until(const std::function<bool()>& done, float limit);
    /// Steps with real time passing too (the HTTP worker), until `done` or `limitMs`.
    bool untilReal(const std::function<bool()>& done, int limitMs);

    // Fingers, in design coordinates.
    void press(const engine::Point& at, int finger = 0);
    void move(const engine::Point& at, int finger = 0);
    void release(const engine::Point& at, int finger = 0);
    void cancel(const engine::Point& at, int finger = 0);
    void tap(const engine::Point& at, int finger = 0);
    engine::Point buttonAt(const ButtonLayer& layer, int id) const;
    void tapButton(const ButtonLayer& layer, int id);
    // Keys of a keyboard attached to the name entry.
    void type(const std::string& text);
    void backspace();

    engine::RecordingAudioBackend* audio = nullptr;

private:
    TempDir writable_;
    bool launched_ = false;
};
