#pragma once
// The runner's side of a scene: waking and starting it, and driving its frames. It stands apart
// from Scene, whose public face is what a component may reach, so that no component can step the
// world it lives in. A runner is the headless session, the desktop loop, a test or a benchmark:
//   engine::SceneRunner runner(scene);
//   runner.Begin();
//   while (playing) runner.Frame(1.0f / 60);
namespace engine {

class Scene;

class SceneRunner {
public:
    explicit SceneRunner(Scene& scene) : scene_(scene) {}

    // Awake everything, then Start in the start order; once (later calls do nothing).
    void Begin();
    // One frame that lasted `unscaledSeconds` of real time (a stall counts as a third of a second):
    // pending starts, the fixed steps (FixedUpdate, then the physics step), Update, routines,
    // LateUpdate. Begins the scene first if nobody has.
    void Frame(float unscaledSeconds);

private:
    Scene& scene_;
};

}  // namespace engine
