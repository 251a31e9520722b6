#pragma once
// Something made of a file's tree on the reading-ahead thread (see JsonPrefetch), held for the
// file's asker, who knows what type it is.
#include <memory>
#include <utility>

namespace engine::content {

class ReadAheadProduct {
public:
    /// Nothing made.
    ReadAheadProduct() = default;
    /// Holds `value`, to be taken out as a T.
    template <class T>
    static ReadAheadProduct Of(T value) {
        ReadAheadProduct product;
        product._held = std::make_unique<Held<T>>(std::move(value));
        return product;
    }

    explicit operator bool() const { return _held != nullptr; }
    /// The value held when it is a T; null when nothing is held or it is of another type.
    template <class T>
    T* As() {
        auto* held = dynamic_cast<Held<T>*>(_held.get());
        return held ? &held->value : nullptr;
    }

private:
    struct Holder {
        virtual ~Holder() = default;
    };
    template <class T>
    struct Held final : Holder {
        explicit Held(T v) : value(std::move(v)) {}
        T value;
    };
    std::unique_ptr<Holder> _held;
};

}  // namespace engine::content
