#pragma once
// A tween of one value through a getter and a setter: reads the start value when it first
// moves, then sets start + change x eased share on every update. Internal to the module.
#include <functional>
#include <type_traits>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValueMath.h"

namespace engine::tween {

template <class T>
class ValueTween final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    /// With `angles`, the value is a set of angles in degrees and travels the shortest way
    /// (unless relative, when the offset is taken as it stands).
    ValueTween(Getter getter, Setter setter, T end, bool angles)
        : _getter(std::move(getter)), _setter(std::move(setter)), _end(end), _angles(angles) {}

protected:
    void Startup() override {
        _start = _getter();
        if (relative) {
            _change = _end;
        } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, Vec3>) {
            _change = _angles ? math::ShortestAngles(_start, _end) : math::Sub(_end, _start);
        } else {
            _change = math::Sub(_end, _start);
        }
    }
    float ChangeMagnitude() const override { return math::Magnitude(_change); }
    void Render(double, double to, bool) override {
        _setter(math::Add(_start, math::Mul(_change, EasedShare(to))));
    }

private:
    Getter _getter;
    Setter _setter;
    T _end;
    T _start{};
    T _change{};
    bool _angles;
};

}  // namespace engine::tween
