#pragma once
// One running game: the log, the saved progress, the platform services and the loaded scene.
// Headless runs use it as it is; the desktop program swaps in its own services before loading.
#include <functional>
#include <memory>
#include <string>

#include "app/SessionOptions.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/DebugLog.h"
#include "engine/core/Scene.h"
#include "engine/platform/headless/HeadlessServices.h"
#include "engine/platform/headless/ScriptedInput.h"
#include "engine/scene/SceneRecording.h"

class GameSession {
public:
    // Opens the store and builds the scene; nothing is loaded yet. Log lines echo to stderr
    // when `echoLog` is set. Services the caller gives (the desktop's) replace the headless
    // fakes; the store and the log are always the session's own.
    GameSession(const SessionOptions& options, bool echoLog, const engine::Platform& services = {});
    // A session that builds its scene from what `loaded` (which has loaded, on the same assets)
    // read, instead of reading the files again: sessions that play the same data side by side,
    // the solver's threads, share it, and none of them changes it. Log lines are not echoed.
    GameSession(const SessionOptions& options, const GameSession& loaded);
    ~GameSession();

    // Loads the scene data; throws engine::SceneLoadError with one line when it is malformed or
    // lacks what the game needs.
    void Load();
    // Back to what the constructor gives: a fresh log, store, services, input and scene, not yet
    // loaded. Once a load has succeeded, later loads build the same objects again from what it
    // read, without the files.
    void Reset();
    // Loads (if needed), then wakes and starts the scene.
    void Begin();
    // Runs `frames` frames of 1/fps seconds each, fed by the scripted input; their real time is
    // added to `times` when it is given.
    void RunFrames(int frames, engine::FrameTimes* times = nullptr);
    engine::ScriptedInput& input() { return input_; }
    // Runs before each frame of RunFrames (the desktop's services keep their clocks with it).
    void SetBeforeFrame(std::function<void(float seconds)> hook) { beforeFrame_ = std::move(hook); }

    // Closes the store, so that what was saved is complete on disk and nothing is left beside
    // its file, while the scene stays as it is: only for a process that ends right after, since
    // the scene's components still point at the store.
    void CloseStore();

    engine::Scene& scene() { return *scene_; }
    engine::DebugLog& log() { return log_; }
    engine::KeyValueStore& store() { return *store_; }
    engine::HeadlessServices& services() { return services_; }
    const SessionOptions& options() const { return options_; }
    float frameSeconds() const { return 1.0f / options_.fps; }

    // The per-user data folder (created if needed).
    static std::string DefaultDataDir();
    static std::unique_ptr<engine::KeyValueStore> OpenStore(const std::string& dataDir,
                                                            engine::DebugLog& log);
    // Sends the log's lines to the log file of the data folder (none for ":memory:"), from a
    // launch line on; first, so that what opening the store finds is in the file of this launch.
    static void OpenLogFile(const std::string& dataDir, engine::DebugLog& log);
    // "Wall Breaker 1.2.3": the name and the version, as --version prints them.
    static std::string NameAndVersion();
    // The log file's first line of a launch: the name, the version and the date.
    static std::string LaunchLine();

private:
    GameSession(const SessionOptions& options, bool echoLog, const engine::Platform& services,
                std::shared_ptr<const engine::ComponentRegistry> registry);
    // Everything Reset makes afresh.
    void Open();

    SessionOptions options_;
    bool echoLog_;
    engine::Platform givenServices_;
    std::shared_ptr<const engine::ComponentRegistry> registry_;
    engine::DebugLog log_;
    std::unique_ptr<engine::KeyValueStore> store_;
    std::unique_ptr<engine::HttpClient> http_;
    engine::HeadlessServices services_;
    engine::ScriptedInput input_;
    std::function<void(float)> beforeFrame_;
    std::unique_ptr<engine::Scene> scene_;
    engine::SceneRecording recording_;
    bool loaded_ = false;
};
