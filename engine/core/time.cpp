/*
 * Forwards each call to whichever world is current, so nothing is stored here and the answers
 * change with the current world. Getters read its clock directly, while SetTimeScale goes through
 * the world itself.
 */
#include "engine/core/time.h"

#include "engine/core/world.h"

namespace pawpair::engine {

float Time::deltaTime() {
    return World::Current().clock().deltaTime;
}
float Time::unscaledDeltaTime() {
    return World::Current().clock().unscaledDeltaTime;
}
float Time::timeScale() {
    return World::Current().clock().timeScale;
}
void Time::SetTimeScale(float scale) {
    World::Current().SetTimeScale(scale);
}
double Time::time() {
    return World::Current().clock().time;
}
double Time::unscaledTime() {
    return World::Current().clock().unscaledTime;
}
uint64_t Time::frameCount() {
    return World::Current().clock().frameCount;
}

}  // namespace pawpair::engine
