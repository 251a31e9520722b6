#pragma once
// Switches a scene's views in and out by their class: one main view at a time, plus any
// number of pop-ups on top. Placed above the views, it finds them all when created and
// prepares them hidden; when disabled (its scene unloading, say) it hides them all at once.
#include <string>
#include <typeindex>
#include <vector>

#include "Core/ViewManager/UIView.h"
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace engine::content {
class ComponentRegistry;
}

namespace Core::ViewManager {

class ViewManager : public engine::Component {
public:
    /// The view registered under exactly the class T, or null.
    template <class T>
    T* GetView() const {
        return dynamic_cast<T*>(GetView(std::type_index(typeid(T))));
    }
    /// Shows the view of class T: a pop-up goes on top of the others (nothing if it is
    /// already switched in); a main view replaces the one switched in (nothing if it is that
    /// one) and leaves the pop-ups as they are. `instantly` skips the animation.
    template <class T>
    void SwitchInView(bool instantly) {
        SwitchInView(std::type_index(typeid(T)), instantly);
    }
    /// Hides the view of class T if it is switched in; nothing otherwise.
    template <class T>
    void SwitchOutView(bool instantly) {
        SwitchOutView(std::type_index(typeid(T)), instantly);
    }

    /// The same by the view's class, for code that holds the view rather than its type.
    /// A class with no view registered logs a warning and changes nothing.
    UIView* GetView(std::type_index type) const;
    void SwitchInView(std::type_index type, bool instantly);
    void SwitchOutView(std::type_index type, bool instantly);

    /// The main view switched in, or null.
    UIView* visibleView() const { return _visibleView.get(); }
    /// The pop-ups switched in, in the order they were switched in.
    std::vector<UIView*> visiblePopups() const;

    /// Collaborators, given by the container: the log names view classes as the component
    /// registry knows them. A class it does not know, or a manager made without one, is
    /// named as the source writes it.
    void Construct(const engine::content::ComponentRegistry& registry) { _registry = &registry; }

protected:
    /// Registers and sets up every view on this object and below it (inactive ones too), in
    /// hierarchy order. A second view of a class already registered fails the set-up there:
    /// an error is logged and that view and the ones after it are left as they are.
    void OnCreate() override;
    /// Hides every registered view at once, in the order they were registered; nothing
    /// counts as switched in afterwards.
    void OnDisable() override;

private:
    // A view's object may go before the manager.
    struct Entry {
        std::type_index type;
        engine::WeakRef<UIView> view;
    };
    const Entry* EntryOf(std::type_index type) const;
    UIView* Find(std::type_index type) const;
    std::string ClassName(std::type_index type) const;
    void DisplayThroughManager(UIView& view, bool instantly);
    static void HideThroughManager(UIView& view, bool instantly);

    const engine::content::ComponentRegistry* _registry = nullptr;
    std::vector<Entry> _views;  // registration order; a handful, so found by a walk
    std::vector<engine::WeakRef<UIView>> _visiblePopups;
    engine::WeakRef<UIView> _visibleView;
};

}  // namespace Core::ViewManager
