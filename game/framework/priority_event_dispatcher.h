#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "engine/core/random_streams.h"
#include "game/common/report.h"
#include "game/framework/delegate.h"
#include "game/framework/priority_list.h"

namespace pawpair::framework {

// Equality and hashing of dispatcher keys, made without arguments.
template <typename C, typename K>
concept KeyComparer = std::default_initializable<C> && requires(const C& comparer, const K& key) {
    { comparer.Equals(key, key) } -> std::convertible_to<bool>;
    { comparer.GetHashCode(key) } -> std::convertible_to<int64_t>;
};

// Calls the handlers registered under a key of type K with one data object of type T, lowest
// priority first. When every listener of a key has the same priority, as in the game, the most
// recently registered is called first; mixed priorities place ties as PriorityList::Add says.
//
// Each dispatcher holds its own listeners. A listener bound to an engine::Object that has been
// freed without unsubscribing is never called: it is skipped, and dropped from its key's list by
// the next dispatch, registration or removal under that key.
//
// Handlers run over the key's list as it was when the dispatch began, so a handler may add or
// remove listeners (itself included) or dispatch again: a listener removed during a dispatch is
// still called in it if it comes later, and one added is first called by the next dispatch. The
// list is shared with the dispatches under way and copied only when it is changed during one. A
// handler that throws ends the dispatch and the exception reaches the caller. Main thread only.
template <typename K, typename T, KeyComparer<K> C>
class PriorityEventDispatcher {
  public:
    using Handler = Delegate<void(K, const T&)>;

    class Listener {
      public:
        Listener(Handler handler, int32_t priority) : priority_{priority}, handler_{handler} {}

        int32_t Priority() const { return priority_; }
        const Handler& GetHandler() const { return handler_; }

        // Negative, zero or positive as this priority is lower than, equal to or higher than the
        // other's, for every pair of 32-bit priorities.
        int32_t CompareTo(const Listener& other) const {
            return (priority_ > other.priority_) - (priority_ < other.priority_);
        }
        // Listeners are the same when their handlers are; priority takes no part.
        bool operator==(const Listener& other) const { return handler_ == other.handler_; }
        std::string ToString() const {
            return "[Listener: Priority=" + std::to_string(priority_) + "]";
        }

      private:
        int32_t priority_ = 0;
        Handler handler_;
    };

    PriorityEventDispatcher() = default;
    PriorityEventDispatcher(const PriorityEventDispatcher&) = delete;
    PriorityEventDispatcher& operator=(const PriorityEventDispatcher&) = delete;

    // Registers the handler under the key unless an equal one is already there, which is warned
    // about and leaves the existing listener and its priority as they are.
    void AddListener(const K& key, Handler handler, int32_t priority);
    template <typename Object, typename Owner>
    void AddListener(const K& key, Object* target, void (Owner::*method)(K, const T&),
                     int32_t priority) {
        AddListener(key, Handler::Bind(target, method), priority);
    }

    // Removes every listener under the key whose handler equals this one; absent ones are no fault.
    void RemoveListener(const K& key, const Handler& handler);
    template <typename Object, typename Owner>
    void RemoveListener(const K& key, Object* target, void (Owner::*method)(K, const T&)) {
        RemoveListener(key, Handler::Bind(target, method));
    }

    void RemoveAllListeners();
    // Listeners held under every key, those whose target was freed without unsubscribing
    // included (until the next dispatch, registration or removal under their key drops them).
    std::size_t ListenerCount() const;

    void Dispatch(const K& key, const T& data);

    // While paused, dispatched events are dropped, not queued.
    bool Paused() const { return paused_; }
    void SetPaused(bool paused) { paused_ = paused; }

    // Self-test of the sorted insertion over random priorities; reports to the log only. The
    // priorities decide nothing in the game, so they come from the current world's cosmetic
    // stream.
    static void Test();

  private:
    struct KeyHash {
        C comparer;
        std::size_t operator()(const K& key) const {
            return static_cast<std::size_t>(comparer.GetHashCode(key));
        }
    };
    struct KeyEqual {
        C comparer;
        bool operator()(const K& a, const K& b) const { return comparer.Equals(a, b); }
    };
    using SharedList = std::shared_ptr<PriorityList<Listener>>;
    using ListenerMap = std::unordered_map<K, SharedList, KeyHash, KeyEqual>;

    // The list, ready to change: a dispatch that holds it keeps its version, the map gets a copy.
    static PriorityList<Listener>& Writable(SharedList& list);
    template <typename Predicate>
    static void RemoveWhere(SharedList& list, Predicate predicate);
    static std::string KeyText(const K& key);
    static auto WithHandler(const Handler& handler) {
        return [&handler](const Listener& listener) { return listener.GetHandler() == handler; };
    }
    static bool IsExpired(const Listener& listener) { return listener.GetHandler().expired(); }

    ListenerMap listeners_{0, KeyHash{C{}}, KeyEqual{C{}}};
    bool paused_ = false;
};

template <typename K, typename T, KeyComparer<K> C>
auto PriorityEventDispatcher<K, T, C>::Writable(SharedList& list) -> PriorityList<Listener>& {
    if (list.use_count() > 1) {
        list = std::make_shared<PriorityList<Listener>>(list->Copy());
    }
    return *list;
}

template <typename K, typename T, KeyComparer<K> C>
template <typename Predicate>
void PriorityEventDispatcher<K, T, C>::RemoveWhere(SharedList& list, Predicate predicate) {
    if (list->Exists(predicate)) {
        Writable(list).RemoveAll(predicate);
    }
}

template <typename K, typename T, KeyComparer<K> C>
void PriorityEventDispatcher<K, T, C>::AddListener(const K& key, Handler handler,
                                                   int32_t priority) {
    auto found = listeners_.find(key);
    if (found == listeners_.end()) {
        found = listeners_.emplace(key, std::make_shared<PriorityList<Listener>>()).first;
    }
    // A freed listener's successor may share its address: the dead one goes before matching.
    RemoveWhere(found->second, &IsExpired);
    if (found->second->Exists(WithHandler(handler))) {
        Report::Warning("PriorityEventDispatcher::AddListener",
                        "(" + KeyText(key) + ", " + handler.ToString() + ") already added");
        return;
    }
    Writable(found->second).Add(Listener{handler, priority});
}

template <typename K, typename T, KeyComparer<K> C>
void PriorityEventDispatcher<K, T, C>::RemoveListener(const K& key, const Handler& handler) {
    if (auto found = listeners_.find(key); found != listeners_.end()) {
        RemoveWhere(found->second, [&handler](const Listener& listener) {
            return IsExpired(listener) || listener.GetHandler() == handler;
        });
    }
}

template <typename K, typename T, KeyComparer<K> C>
void PriorityEventDispatcher<K, T, C>::RemoveAllListeners() {
    listeners_.clear();
}

template <typename K, typename T, KeyComparer<K> C>
std::size_t PriorityEventDispatcher<K, T, C>::ListenerCount() const {
    std::size_t count = 0;
    for (const auto& [key, list] : listeners_) {
        count += list->Count();
    }
    return count;
}

template <typename K, typename T, KeyComparer<K> C>
void PriorityEventDispatcher<K, T, C>::Dispatch(const K& key, const T& data) {
    if (paused_) {
        return;
    }
    auto found = listeners_.find(key);
    if (found == listeners_.end()) {
        return;
    }
    bool sawExpired = false;
    {
        // Held for the whole dispatch, so whatever the handlers change goes to a copy.
        const std::shared_ptr<const PriorityList<Listener>> calling = found->second;
        for (const Listener& listener : *calling) {
            // Checked at each call: an earlier handler may have freed a later one's target.
            if (IsExpired(listener)) {
                sawExpired = true;
                continue;
            }
            listener.GetHandler()(key, data);
        }
    }
    if (sawExpired) {
        // Looked up again: the handlers may have changed the map.
        if (auto again = listeners_.find(key); again != listeners_.end()) {
            RemoveWhere(again->second, &IsExpired);
        }
    }
}

template <typename K, typename T, KeyComparer<K> C>
void PriorityEventDispatcher<K, T, C>::Test() {
    constexpr int kInsertions = 100;
    constexpr int32_t kPriorityLimit = 200;
    auto text = [](bool value) { return value ? std::string{"True"} : std::string{"False"}; };
    engine::Rng& random = engine::RandomStreams::Current().cosmetic();
    PriorityList<Listener> list;
    bool consistent = true;
    for (int insertion = 0; insertion < kInsertions; ++insertion) {
        list.Add(Listener{Handler{}, random.Range(0, kPriorityLimit)});
        consistent = consistent && list.CheckConsistent();
        Report::Info("Consistent ? " + text(list.CheckConsistent()));
    }
    Report::Info(text(consistent) + " - " + list.ToString());
}

template <typename K, typename T, KeyComparer<K> C>
std::string PriorityEventDispatcher<K, T, C>::KeyText(const K& key) {
    if constexpr (std::is_convertible_v<const K&, std::string_view>) {
        return std::string{std::string_view{key}};
    } else if constexpr (std::is_arithmetic_v<K>) {
        return std::to_string(key);
    } else {
        return ToString(key);
    }
}

}  // namespace pawpair::framework
