#pragma once
// What the states of one session share. It holds nothing yet: the session's driver makes one
// per stay in the scene and hands it to the states that take it.

namespace VornFramework::Gameplay::Session {

class SharedData {
public:
    /// Forgets what the session gathered; there is nothing to forget yet.
    void Reset() {}
};

}  // namespace VornFramework::Gameplay::Session
