#pragma once
// A small scene with what the start-up needs: the "Internal" object with its managers, the coin
// text, the sound button and nine balls, on a memory store and the headless fakes.
#include <memory>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRunner.h"
#include "engine/platform/headless/HeadlessServices.h"
#include "engine/storage/MemoryStore.h"

struct StartupFixture {
    engine::ComponentRegistry registry;
    engine::MemoryStore store;
    engine::DebugLog log;
    engine::HeadlessServices services;
    std::unique_ptr<engine::Scene> scene;
    engine::Sprite soundOnSprite = Named("soundOn");
    engine::Sprite soundOffSprite = Named("soundOff");

    // Builds the scene; `begin` wakes and starts it at once.
    explicit StartupFixture(bool begin = true, const std::string& systemLanguage = "English");

    void Begin() { engine::SceneRunner(*scene).Begin(); }
    void Frames(int n, float seconds = 1.0f / 60) {
        for (int i = 0; i < n; ++i) engine::SceneRunner(*scene).Frame(seconds);
    }
    engine::GameObject& Object(const std::string& name) { return *scene->Find(name); }
    bool Logged(const std::string& line) const { return log.Contains(line); }
    bool LoggedErrorContaining(const std::string& part) const;

    static engine::Sprite Named(const std::string& name) {
        engine::Sprite s;
        s.name = name;
        return s;
    }
};
