#pragma once
// How the on-screen joystick behaves: where its background goes when a finger lands, where it
// goes when the finger lifts, and when it is seen. The numbers of the values are stored in
// scene files and must not change.
#include <utility>
#include <vector>

#include "engine/content/FieldVisitor.h"

namespace VornFramework::Gameplay {

/// Where the background goes when a press begins.
enum class PointerStartBehaviour {
    /// Glides from where it stands to the finger.
    SlideFromLastLocation = 0,
    /// Jumps under the finger at once.
    SnapInInstantly = 1,
};

/// Where the background goes once the press has ended.
enum class PointerEndBehaviour {
    /// Back to where it stood when the joystick was created.
    BackToStartPosition = 0,
    /// Stays where the last press put it.
    StartFromLastPosition = 1,
};

/// When the joystick's art is seen.
enum class JoystickMode {
    /// Invisible at rest; fades in on a press and out on its release.
    Basic = 0,
    /// Never seen; it still steers.
    Hidden = 1,
    /// Always seen.
    AlwaysShow = 2,
};

/// The joystick's behaviour, set in the editor; a new one holds the first value of each.
class JoystickBehaviur {
public:
    PointerStartBehaviour pointerStartBehaviour = PointerStartBehaviour::SlideFromLastLocation;
    PointerEndBehaviour pointerEndBehaviour = PointerEndBehaviour::BackToStartPosition;
    JoystickMode joystickMode = JoystickMode::Basic;

    void Fields(engine::content::FieldVisitor& v) {
        v.Field("pointerStartBehaviour", pointerStartBehaviour);
        v.Field("pointerEndBehaviour", pointerEndBehaviour);
        v.Field("joystickMode", joystickMode);
    }
};

}  // namespace VornFramework::Gameplay

template <>
struct engine::content::EnumNames<VornFramework::Gameplay::PointerStartBehaviour> {
    static constexpr bool defined = true;
    using T = VornFramework::Gameplay::PointerStartBehaviour;
    static inline const std::vector<std::pair<T, const char*>> names = {
        {T::SlideFromLastLocation, "SlideFromLastLocation"},
        {T::SnapInInstantly, "SnapInInstantly"}};
};
template <>
struct engine::content::EnumNames<VornFramework::Gameplay::PointerEndBehaviour> {
    static constexpr bool defined = true;
    using T = VornFramework::Gameplay::PointerEndBehaviour;
    static inline const std::vector<std::pair<T, const char*>> names = {
        {T::BackToStartPosition, "BackToStartPosition"},
        {T::StartFromLastPosition, "StartFromLastPosition"}};
};
template <>
struct engine::content::EnumNames<VornFramework::Gameplay::JoystickMode> {
    static constexpr bool defined = true;
    using T = VornFramework::Gameplay::JoystickMode;
    static inline const std::vector<std::pair<T, const char*>> names = {
        {T::Basic, "Basic"}, {T::Hidden, "Hidden"}, {T::AlwaysShow, "AlwaysShow"}};
};
