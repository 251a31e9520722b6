#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
float& AxisOf(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
}  // namespace

void Slider::Fields(content::FieldVisitor& v) {
    SelectableFields(v);
    v.Field("minValue", minValue);
    v.Field("maxValue", maxValue);
    v.Field("wholeNumbers", wholeNumbers);
    v.Field("value", _value);
    v.Field("direction", direction);
    v.Field("fillRect", fillRect);
    v.Field("handleRect", handleRect);
    v.Field("onValueChanged", onValueChanged.persistentCalls());
    if (v.reading())
        _value = Clamp(_value);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

float Slider::Clamp(float value) const {
    if (std::isnan(value))
        value = minValue;
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    value = std::clamp(value, lo, hi);
    if (wholeNumbers)
        value = std::round(value);
    return value;
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::Set(float value, bool notify) {
    float v = Clamp(value);
    if (v == _value)
        return;
    _value = v;
    UpdateVisuals();
    if (notify)
        onValueChanged.Invoke(_value);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue)
        return 0;
    return Clamp01((_value - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(Lerp(minValue, maxValue, Clamp01(fraction)));
}

void Slider::UpdateVisuals() {
    int axis = AxisIndex();
    float t = normalizedValue();
    if (fillRect) {
        Vec2 lo = fillRect->anchorMin, hi = fillRect->anchorMax;
        if (Reversed()) {
            AxisOf(lo, axis) = 1 - t;
            AxisOf(hi, axis) = 1;
        } else {
            AxisOf(lo, axis) = 0;
            AxisOf(hi, axis) = t;
        }
        fillRect->anchorMin = lo;
        fillRect->anchorMax = hi;
    }
    if (handleRect) {
        float at = Reversed() ? 1 - t : t;
        AxisOf(handleRect->anchorMin, axis) = at;
        AxisOf(handleRect->anchorMax, axis) = at;
    }
}

RectTransform* Slider::DragArea() const {
    if (handleRect && handleRect->parentRectTransform())
        return handleRect->parentRectTransform();
    if (fillRect && fillRect->parentRectTransform())
        return fillRect->parentRectTransform();
    return gameObject().GetComponent<RectTransform>();
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    _grabOffset = {};
    RectTransform* area = DragArea();
    // Grabbing the handle keeps it under the finger instead of jumping to its centre.
    if (area && handleRect &&
        handleRect->ContainsScreenPoint(data.position, data.pressEventCamera)) {
        Vec2 local, handleCentre;
        Affine2 handleToScreen = handleRect->LocalToScreen(data.pressEventCamera);
        Vec2 centreScreen = handleToScreen.Apply({handleRect->rect().Center(), 0}).xy();
        if (area->ScreenPointToLocalPoint(data.position, data.pressEventCamera, local) &&
            area->ScreenPointToLocalPoint(centreScreen, data.pressEventCamera, handleCentre))
            _grabOffset = local - handleCentre;
        return;
    }
    UpdateDrag(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    UpdateDrag(data);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) {
    data.useDragThreshold = false;
}

void Slider::UpdateDrag(PointerEventData& data) {
    RectTransform* area = DragArea();
    if (!area)
        return;
    Vec2 local;
    if (!area->ScreenPointToLocalPoint(data.position, data.pressEventCamera, local))
        return;
    local -= _grabOffset;
    Rect r = area->rect();
    int axis = AxisIndex();
    float length = axis == 0 ? r.width : r.height;
    if (length <= 0)
        return;
    float t = ((axis == 0 ? local.x : local.y) - (axis == 0 ? r.x : r.y)) / length;
    t = Clamp01(t);
    SetNormalizedValue(Reversed() ? 1 - t : t);
}

}  // namespace engine::ui
