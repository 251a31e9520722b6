#pragma once

namespace Core::Managers {

/// A project service that checks its state once the saved game is there.
class IRequireValidation {
public:
    virtual ~IRequireValidation() = default;
    /// Called once by the start-up driver after the game state store has loaded or created the
    /// saved game, in registration order with the other such services.
    virtual void Validate() = 0;
};

}  // namespace Core::Managers
