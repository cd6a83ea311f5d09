#pragma once
// Scene data files written into a fresh temporary folder, a registry of small test kinds with
// fields of every type the loader reads, and loading into a fresh scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneLoader.h"

namespace scenetest {

struct Target : engine::Component {
    int hits = 0;
};

struct Everything : engine::Component {
    bool flag = false;
    int count = 0;
    float speed = 0;
    std::string label;
    engine::Vector3 offset;
    engine::Color tint;
    engine::Rect area;
    std::vector<int> table;
    std::vector<engine::Vector3> path;
    const engine::Sprite* icon = nullptr;
    const engine::Material* look = nullptr;
    engine::GameObject* other = nullptr;
    Target* target = nullptr;
};

struct Body : engine::Component {
    float mass = 1;
    float drag = 0;
    bool kinematic = false;
};

class SceneLoadTest : public testing::Test {
protected:
    SceneLoadTest();
    ~SceneLoadTest() override;

    // Writes a file under the assets folder, creating its folders.
    void Write(const std::string& relative, const std::string& text) const;
    // Loads assets/scene.json into a fresh scene; a load error fails the test.
    std::unique_ptr<engine::Scene> Load();
    // The error line of loading assets/scene.json, with the assets folder shown as "{dir}".
    std::string LoadError();

    std::string dir_;
    engine::ComponentRegistry registry_;
};

}  // namespace scenetest
