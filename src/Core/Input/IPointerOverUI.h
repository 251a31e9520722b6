#pragma once
// The one question the game's input asks of the UI: is the pointer over an element?
namespace Core::Input {

/// Answers whether the default pointer is over a UI element, as of the UI's last pointer
/// update. Bound in a service scope by whoever owns the UI event system; InputManager asks
/// it once a frame.
class IPointerOverUI {
public:
    virtual ~IPointerOverUI() = default;
    virtual bool IsPointerOverUI() const = 0;
};

}  // namespace Core::Input
