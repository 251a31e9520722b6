#include "Core/ViewManager/UIAnimation.h"

namespace Core::ViewManager {

void UIAnimation::AnimationFields(engine::content::FieldVisitor& v) {
    v.Field("ease", ease);
    v.Field("animationTime", animationTime);
    v.Field("delay", delay);
    v.Field("animateHide", animateHide);
}

}  // namespace Core::ViewManager
