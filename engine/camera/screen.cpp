#include "engine/camera/screen.h"

#include <algorithm>

#include "engine/core/picture_revision.h"
#include "engine/core/world.h"

namespace pawpair::engine {

Screen& Screen::Current() {
    return World::Current().Service<Screen>();
}

void Screen::SetSize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == width_ && height == height_) {
        return;
    }
    width_ = width;
    height_ = height;
    PictureRevision::Bump();
    DropExpired();
    // A copy: a listener may add or drop listeners while it runs.
    const std::vector<std::weak_ptr<SizeListener>> announced = listeners_;
    for (const std::weak_ptr<SizeListener>& entry : announced) {
        if (const std::shared_ptr<SizeListener> listener = entry.lock()) {
            (*listener)(width_, height_);
        }
    }
}

std::shared_ptr<void> Screen::ListenToSize(SizeListener listener) {
    // Components register again at every OnEnable while the size may never change: dropped
    // registrations go here too, or they would pile up scene after scene.
    DropExpired();
    auto held = std::make_shared<SizeListener>(std::move(listener));
    listeners_.push_back(held);
    return held;
}

size_t Screen::listenerCount() {
    DropExpired();
    return listeners_.size();
}

void Screen::DropExpired() {
    std::erase_if(listeners_,
                  [](const std::weak_ptr<SizeListener>& entry) { return entry.expired(); });
}

}  // namespace pawpair::engine
