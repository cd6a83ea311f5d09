#pragma once
// The runner's side of a scene: waking and starting it, and driving its frames. It stands apart
// from Scene, whose public face is what a component may reach, so that no component can step the
// world it lives in. A runner is the headless session, the desktop loop, a test or a benchmark:
//   engine::SceneRunner runner(scene);
//   runner.Begin();
//   while (playing) runner.Frame(1.0f / 60);
namespace engine {

class Scene;

// Where measured frames spent their real time, summed (benchmarks, --bench-frames): what is not
// the physics steps is the game's own logic. Measuring reads the clock twice a frame and twice a
// physics step; an unmeasured frame reads it not at all.
struct FrameTimes {
    int frames = 0;
    double seconds = 0;         // inside Frame
    double physicsSeconds = 0;  // of that, in the physics steps
    double LogicSecondsPerFrame() const { return frames > 0 ? (seconds - physicsSeconds) / frames : 0; }
};

class SceneRunner {
public:
    // Frames add their times to `times` when it is given.
    explicit SceneRunner(Scene& scene, FrameTimes* times = nullptr) : scene_(scene), times_(times) {}

    // Awake everything, then Start in the start order; once (later calls do nothing).
    void Begin();
    // One frame that lasted `unscaledSeconds` of real time (a stall counts as a third of a second):
    // pending starts, the fixed steps (FixedUpdate, then the physics step), Update, routines,
    // LateUpdate. Begins the scene first if nobody has.
    void Frame(float unscaledSeconds);

private:
    Scene& scene_;
    FrameTimes* times_;
};

}  // namespace engine
