#include "Core/ViewManager/ViewManager.h"

#include <algorithm>
#include <limits>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/di/TypeName.h"

namespace Core::ViewManager {

void ViewManager::OnCreate() {
    const std::string& name = gameObject().name();
    for (UIView* view : gameObject().GetComponentsInChildren<UIView>(true)) {
        engine::log::Info("[" + name + "] Setting up view " + view->gameObject().name() + "...");
        std::type_index type(typeid(*view));
        if (const Entry* taken = EntryOf(type)) {
            engine::log::Error(
                "[{0}] Cannot register view {1}: a view of class {2} is already "
                "registered ({3}); the views from here on are not set up",
                name, view->gameObject().name(), ClassName(type), taken->view->gameObject().name());
            return;
        }
        _views.push_back({type, view});
        view->Setup();
    }
}

void ViewManager::OnDisable() {
    for (const Entry& entry : _views)
        if (UIView* view = entry.view.get())
            view->HideInstantly();
    // Every view is hidden now; remembering them as switched in would make the next
    // SwitchInView of the same view do nothing.
    _visiblePopups.clear();
    _visibleView = {};
}

const ViewManager::Entry* ViewManager::EntryOf(std::type_index type) const {
    auto it =
        std::find_if(_views.begin(), _views.end(), [&](const Entry& e) { return e.type == type; });
    return it == _views.end() ? nullptr : &*it;
}

UIView* ViewManager::GetView(std::type_index type) const {
    const Entry* entry = EntryOf(type);
    return entry ? entry->view.get() : nullptr;
}

std::string ViewManager::ClassName(std::type_index type) const {
    const engine::content::ComponentType* registered = _registry ? _registry->Find(type) : nullptr;
    return registered ? registered->name : engine::di::TypeName(type);
}

UIView* ViewManager::Find(std::type_index type) const {
    UIView* view = GetView(type);
    if (!view)
        engine::log::Warning("[{0}] No view of class {1} to switch", gameObject().name(),
                             ClassName(type));
    return view;
}

std::vector<UIView*> ViewManager::visiblePopups() const {
    std::vector<UIView*> out;
    for (const auto& e : _visiblePopups)
        if (UIView* view = e.get())
            out.push_back(view);
    return out;
}

void ViewManager::SwitchInView(std::type_index type, bool instantly) {
    UIView* view = Find(type);
    if (!view)
        return;
    if (view->IsPopup()) {
        bool visible =
            std::any_of(_visiblePopups.begin(), _visiblePopups.end(),
                        [&](const engine::WeakRef<UIView>& e) { return e.get() == view; });
        if (visible)
            return;
        DisplayThroughManager(*view, instantly);
        _visiblePopups.emplace_back(view);
        return;
    }
    if (_visibleView.get() == view)
        return;
    if (UIView* current = _visibleView.get())
        HideThroughManager(*current, instantly);
    DisplayThroughManager(*view, instantly);
    _visibleView = view;
}

void ViewManager::SwitchOutView(std::type_index type, bool instantly) {
    UIView* view = Find(type);
    if (!view)
        return;
    if (view->IsPopup()) {
        auto it = std::find_if(_visiblePopups.begin(), _visiblePopups.end(),
                               [&](const engine::WeakRef<UIView>& e) { return e.get() == view; });
        if (it == _visiblePopups.end())
            return;
        _visiblePopups.erase(it);
        HideThroughManager(*view, instantly);
        return;
    }
    if (_visibleView.get() != view)
        return;
    _visibleView = {};
    HideThroughManager(*view, instantly);
}

void ViewManager::DisplayThroughManager(UIView& view, bool instantly) {
    // Siblings draw in order: a pop-up goes last to sit above the rest, a main view first
    // to sit below them (the index is clamped to the siblings there are).
    engine::GameObject& object = view.gameObject();
    object.SetSiblingIndex(view.IsPopup() ? std::numeric_limits<int>::max() : 0);
    if (instantly)
        view.DisplayInstantly();
    else
        view.Display();
}

void ViewManager::HideThroughManager(UIView& view, bool instantly) {
    if (instantly)
        view.HideInstantly();
    else
        view.Hide();
}

}  // namespace Core::ViewManager
