#pragma once
// The publisher's SDK, as far as the game uses it: one set-up call at start. The game is
// built without that SDK, so the call has nothing to set up.

namespace Core::Managers::Misc {

class PublisherSdk {
public:
    /// Called once by the start-up driver, first thing; nothing later depends on it.
    static void Initialize() {}
};

}  // namespace Core::Managers::Misc
