/*
 * Builds a two-level node tree once, then times full visits of it between beginFrame and endFrame
 * on a renderer that needs no window. The director is created before the first node and destroyed
 * after the scene is released.
 */
#include "engine/director/Director.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

using namespace engine;

// 10,000 plain nodes (100 groups of 100), each moved, turned and scaled: the tree walk and
// transform maths of a frame with nothing drawn.
static void scene_graph_visit(benchmark::State& state)
{
    Director::getInstance();
    Scene* scene = Scene::create();
    // Keeps the scene alive through the loop; the release after it is the matching half.
    scene->retain();
    for (int g = 0; g < 100; ++g) {
        Node* group = Node::create();
        group->setPosition(float(g * 11 % 1136), float(g * 7 % 640));
        group->setRotation(float(g));
        scene->addChild(group, g % 3);
        for (int i = 0; i < 100; ++i) {
            Node* n = Node::create();
            n->setContentSize(Size(32, 32));
            n->setAnchorPoint(Point(0.5f, 0.5f));
            n->setPosition(float(i * 3), float(i * 2));
            n->setRotation(float(i * 5));
            n->setScale(0.5f + float(i % 4) * 0.25f);
            group->addChild(n, i % 5);
        }
    }
    NullRenderer renderer;
    for (auto _ : state) {
        renderer.beginFrame();
        scene->visit(renderer, AffineTransform::identity());
        renderer.endFrame();
        benchmark::DoNotOptimize(renderer.getFrameCount());
    }
    // Counts the leaf nodes alone: the 100 groups and the scene are visited too, but are left out
    // of the rate.
    state.SetItemsProcessed(state.iterations() * 10000);
    scene->release();
    Director::destroyInstance();
}
BENCHMARK(scene_graph_visit);
