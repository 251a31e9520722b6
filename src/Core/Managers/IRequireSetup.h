#pragma once

namespace Core::Managers {

/// A project service that needs one call during start-up, after the settings have loaded.
class IRequireSetup {
public:
    virtual ~IRequireSetup() = default;
    /// Called once by the start-up driver, in registration order with the other such services.
    virtual void Setup() = 0;
};

}  // namespace Core::Managers
