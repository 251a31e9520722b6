#pragma once
// A value in a range, shown by a fill and a handle and set by pressing or dragging along
// the slider. `onValueChanged` is told every change of the value unless it was set without
// notifying.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class RectTransform;

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    /// Stretched from the start to the value.
    RectTransform* fillRect = nullptr;
    /// Placed at the value; its parent is the area the pointer is measured in.
    RectTransform* handleRect = nullptr;
    UiEvent<float> onValueChanged;

    void Fields(content::FieldVisitor& v);

    float value() const { return _value; }
    /// Clamps (and rounds for whole numbers), then tells the listeners if it changed.
    void SetValue(float value);
    /// The same without telling anyone.
    void SetValueWithoutNotify(float value);
    /// The value as a fraction of the range.
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;

protected:
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    float Clamp(float value) const;
    void UpdateVisuals();
    void UpdateDrag(PointerEventData& data);
    RectTransform* DragArea() const;
    bool Reversed() const {
        return direction == SliderDirection::RightToLeft ||
               direction == SliderDirection::TopToBottom;
    }
    int AxisIndex() const {
        return direction == SliderDirection::LeftToRight ||
                       direction == SliderDirection::RightToLeft
                   ? 0
                   : 1;
    }

    float _value = 0;
    Vec2 _grabOffset;
};

}  // namespace engine::ui

template <>
struct engine::content::EnumNames<engine::ui::SliderDirection> {
    static constexpr bool defined = true;
    using D = engine::ui::SliderDirection;
    static inline const std::vector<std::pair<D, const char*>> names = {
        {D::LeftToRight, "LeftToRight"},
        {D::RightToLeft, "RightToLeft"},
        {D::BottomToTop, "BottomToTop"},
        {D::TopToBottom, "TopToBottom"}};
};
