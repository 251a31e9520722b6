#pragma once
// The clock of one runtime, advanced once per frame by the frame loop.

namespace engine {

struct FrameTime {
    /// Seconds of game time this frame (the fixed step inside physics hooks); 0 at time scale 0.
    float deltaTime = 0;
    /// Seconds of real frame time this frame, whatever the time scale.
    float unscaledDeltaTime = 0;
    /// Game seconds since start.
    double time = 0;
    /// Unscaled seconds since start.
    double unscaledTime = 0;
    /// Multiplies frame time into game time; 0 stops game time.
    float timeScale = 1;
    /// The physics step in game seconds.
    float fixedDeltaTime = 0.02f;
    /// Frames begun since start (the first frame is 1).
    long long frameCount = 0;
    /// Physics steps taken since start.
    long long physicsStepCount = 0;
    /// True while the physics hooks and the physics step run.
    bool inPhysicsStep = false;
};

}  // namespace engine
