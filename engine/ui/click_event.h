#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace pawpair::engine {

// What AddListener hands back, to take that one listener out again. Zero is no registration.
struct ListenerRegistration {
    uint64_t id = 0;
    friend bool operator==(ListenerRegistration, ListenerRegistration) = default;
};

// The listeners of a control's click, called in the order they were added. Listeners may add and
// remove listeners (themselves included) while the event runs: one removed before its turn is not
// called, and one added runs from the next Invoke on.
class ClickEvent {
  public:
    using Listener = std::function<void()>;

    ListenerRegistration AddListener(Listener listener);
    // False when the registration is not (or no longer) in this event.
    bool RemoveListener(ListenerRegistration registration);
    void RemoveAllListeners();
    size_t listenerCount() const;

    void Invoke();

  private:
    struct Entry {
        ListenerRegistration registration;
        Listener listener;
        bool removed = false;
    };

    void Compact();

    std::vector<Entry> entries_;
    uint64_t lastId_ = 0;
    // Nesting depth of Invoke; entries are only marked removed while it is above zero, so the
    // positions a running Invoke walks stay put.
    int invoking_ = 0;
};

}  // namespace pawpair::engine
