#pragma once
// The typed signal bus. A signal class is declared once; handlers subscribe to it and a
// fire delivers the signal to every subscriber, in subscription order, before returning.
// A delivery goes to the subscribers present when it began, less any unsubscribed before
// their turn; handlers may fire, subscribe and unsubscribe (themselves included) freely.
//
// A handler is keyed by its object and member function, so the same pair is subscribed at
// most once and can be removed without keeping a token.
//
// A handler that throws is logged and the delivery goes on to the others: one faulty
// listener must not cost the rest their signal. It stays subscribed.
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/di/TypeName.h"

namespace engine::di {

class SignalBus {
public:
    /// Declares the signal class S; firing an undeclared signal is a programming error that
    /// is logged and ignored.
    template <class S>
    void DeclareSignal() {
        _channels.try_emplace(std::type_index(typeid(S)));
    }
    template <class S>
    bool IsDeclared() const {
        return _channels.count(std::type_index(typeid(S))) > 0;
    }

    /// Subscribes `object->method(const S&)`; a pair already subscribed is not added again.
    template <class S, class C>
    void Subscribe(C* object, void (C::*method)(const S&)) {
        Add<S>(Key::Of(object, method),
               [object, method](const void* s) { (object->*method)(*static_cast<const S*>(s)); });
    }
    /// Subscribes `object->method()` for signals whose payload the handler does not need.
    template <class S, class C>
    void Subscribe(C* object, void (C::*method)()) {
        Add<S>(Key::Of(object, method), [object, method](const void*) { (object->*method)(); });
    }
    /// Subscribes a free handler under an explicit owner key (tests, small adapters).
    template <class S>
    void Subscribe(const void* owner, std::function<void(const S&)> handler) {
        Key k;
        k.object = owner;
        Add<S>(k, [h = std::move(handler)](const void* s) { h(*static_cast<const S*>(s)); });
    }

    /// Removes the pair if it is subscribed; does nothing otherwise.
    template <class S, class C>
    void TryUnsubscribe(C* object, void (C::*method)(const S&)) {
        Remove<S>(Key::Of(object, method));
    }
    template <class S, class C>
    void TryUnsubscribe(C* object, void (C::*method)()) {
        Remove<S>(Key::Of(object, method));
    }
    template <class S>
    void TryUnsubscribe(const void* owner) {
        Key k;
        k.object = owner;
        Remove<S>(k);
    }

    /// Delivers `signal` to every current subscriber; one that throws is logged and skipped.
    template <class S>
    void Fire(const S& signal) {
        auto it = _channels.find(std::type_index(typeid(S)));
        if (it == _channels.end()) {
            log::Error("Signal fired without being declared: {0}", TypeName<S>());
            return;
        }
        auto snapshot = it->second.subscribers;
        for (auto& sub : snapshot) {
            if (!sub->alive)
                continue;
            try {
                sub->call(&signal);
            } catch (const std::exception& e) {
                log::Error("A handler of {0} failed: {1}", TypeName<S>(), e.what());
            } catch (...) {
                log::Error("A handler of {0} failed", TypeName<S>());
            }
        }
    }
    template <class S>
    void Fire() {
        Fire(S{});
    }

    template <class S>
    size_t SubscriberCount() const {
        auto it = _channels.find(std::type_index(typeid(S)));
        return it == _channels.end() ? 0 : it->second.subscribers.size();
    }

private:
    struct Key {
        const void* object = nullptr;
        unsigned char method[2 * sizeof(void*)] = {};
        size_t methodSize = 0;
        bool operator==(const Key& o) const {
            return object == o.object && methodSize == o.methodSize &&
                   std::memcmp(method, o.method, methodSize) == 0;
        }
        template <class C, class M>
        static Key Of(C* object, M m) {
            static_assert(sizeof(M) <= sizeof(Key::method));
            Key k;
            k.object = object;
            k.methodSize = sizeof(M);
            std::memcpy(k.method, &m, sizeof(M));
            return k;
        }
    };
    struct Subscriber {
        Key key;
        std::function<void(const void*)> call;
        bool alive = true;
    };
    struct Channel {
        std::vector<std::shared_ptr<Subscriber>> subscribers;
    };

    template <class S>
    Channel* Find() {
        auto it = _channels.find(std::type_index(typeid(S)));
        if (it == _channels.end()) {
            log::Error("Signal used without being declared: {0}", TypeName<S>());
            return nullptr;
        }
        return &it->second;
    }

    template <class S>
    void Add(const Key& key, std::function<void(const void*)> call) {
        Channel* ch = Find<S>();
        if (!ch)
            return;
        for (auto& s : ch->subscribers)
            if (s->key == key)
                return;
        auto sub = std::make_shared<Subscriber>();
        sub->key = key;
        sub->call = std::move(call);
        ch->subscribers.push_back(std::move(sub));
    }

    template <class S>
    void Remove(const Key& key) {
        auto it = _channels.find(std::type_index(typeid(S)));
        if (it == _channels.end())
            return;
        auto& subs = it->second.subscribers;
        for (size_t i = 0; i < subs.size(); ++i) {
            if (subs[i]->key == key) {
                // A delivery under way holds its own copy of the list; marking the subscriber
                // makes it skip this one if its turn has not come yet.
                subs[i]->alive = false;
                subs.erase(subs.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }

    std::unordered_map<std::type_index, Channel> _channels;
};

}  // namespace engine::di
