/*
 * Holds click listeners and lets them change the list while it is being called. Removing only
 * marks an entry; Compact erases marked entries once no Invoke is running.
 */
#include "engine/ui/click_event.h"

#include <algorithm>
#include <utility>

namespace pawpair::engine {

ListenerRegistration ClickEvent::AddListener(Listener listener) {
    // Counting up first makes 1 the first id, leaving zero to mean no registration.
    const ListenerRegistration registration{++lastId_};
    entries_.push_back({registration, std::move(listener)});
    return registration;
}

bool ClickEvent::RemoveListener(ListenerRegistration registration) {
    auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) {
        return !entry.removed && entry.registration == registration;
    });
    if (found == entries_.end()) {
        return false;
    }
    found->removed = true;
    Compact();
    return true;
}

void ClickEvent::RemoveAllListeners() {
    for (Entry& entry : entries_) {
        entry.removed = true;
    }
    Compact();
}

size_t ClickEvent::listenerCount() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.removed; }));
}

void ClickEvent::Invoke() {
    ++invoking_;
    // Fixed before the first call, so entries that listeners append lie beyond this loop, though a
    // nested Invoke reaches them.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (entries_[i].removed || !entries_[i].listener) {
            continue;
        }
        // A copy: the listener may add listeners (moving the entries) or remove its own.
        const Listener listener = entries_[i].listener;
        listener();
    }
    --invoking_;
    // Does nothing in a nested Invoke; the outermost one erases what was marked meanwhile.
    Compact();
}

void ClickEvent::Compact() {
    if (invoking_ == 0) {
        std::erase_if(entries_, [](const Entry& entry) { return entry.removed; });
    }
}

}  // namespace pawpair::engine
