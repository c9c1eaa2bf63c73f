/*
 * Reads frame timing from the shared CoreState, narrowing the double sums to float only on return.
 */
#include "engine/core/Time.h"

#include "engine/core/CoreState.h"

namespace engine {

namespace {

const TimeState& State() {
    return CoreState::Get().time;
}

}  // namespace

float Time::deltaTime() {
    return State().deltaTime;
}
float Time::unscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
float Time::time() {
    return static_cast<float>(State().time);
}
float Time::unscaledTime() {
    return static_cast<float>(State().unscaledTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(State().realtime);
}
int Time::frameCount() {
    return State().frameCount;
}
float Time::timeScale() {
    return State().timeScale;
}

void Time::SetTimeScale(float scale) {
    // Written so that NaN also ends up as 0, because NaN > 0 is false; 0.5 stays 0.5 and -2
    // becomes 0.
    CoreState::Get().time.timeScale = scale > 0 ? scale : 0;
}

}  // namespace engine
