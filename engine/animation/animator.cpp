/*
 * Keeps a list of integer parameters and an ordered table of poses, and derives the current pose
 * from them. Adding a parameter, adding a pose and setting a value end in SelectPose, which leaves
 * the pose alone while its hold runs; Update counts the pose's time and consults the table again
 * when the hold ends. A parameter has to be declared before the poses whose conditions name it.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/picture_revision.h"
#include "engine/core/time.h"

namespace pawpair::engine {
namespace {

// The parameter of that name in `parameters`, or null; const or not as the list is.
template <class Parameters>
auto* FindIn(Parameters& parameters, const std::string& name) {
    auto found = std::find_if(parameters.begin(), parameters.end(),
                              [&](const auto& parameter) { return parameter.name == name; });
    return found != parameters.end() ? &*found : nullptr;
}

}  // namespace

void Animator::AddInteger(const std::string& name, int32_t initial) {
    // A second declaration keeps the value already there, whatever its `initial` says.
    if (FindIn(parameters_, name) != nullptr) {
        Log::Warning("Animator::AddInteger : \"" + name + "\" already added on " +
                     gameObject().name());
        return;
    }
    parameters_.push_back({name, initial});
    SelectPose();
}

void Animator::AddPose(const std::string& name, std::vector<AnimatorCondition> conditions,
                       double holdSeconds) {
    // Holds follows the pointer from FindIn without a null test. This check makes that sound,
    // since parameters are never removed.
    for (const AnimatorCondition& condition : conditions) {
        if (FindIn(parameters_, condition.parameter) == nullptr) {
            Log::Error("Animator::AddPose : pose \"" + name +
                       "\" needs the undeclared parameter \"" + condition.parameter + "\" on " +
                       gameObject().name());
            return;
        }
    }
    poses_.push_back({name, std::move(conditions), holdSeconds});
    SelectPose();
}

void Animator::SetInteger(const std::string& name, int32_t value) {
    Parameter* parameter = FindIn(parameters_, name);
    if (parameter == nullptr) {
        Log::Warning("Animator::SetInteger : no parameter \"" + name + "\" on " +
                     gameObject().name());
        return;
    }
    parameter->value = value;
    SelectPose();
}

int32_t Animator::GetInteger(const std::string& name) const {
    const Parameter* parameter = FindIn(parameters_, name);
    if (parameter == nullptr) {
        Log::Warning("Animator::GetInteger : no parameter \"" + name + "\" on " +
                     gameObject().name());
        return 0;
    }
    return parameter->value;
}

void Animator::Update() {
    // Comparing the hold before and after time moves finds the one frame in which it runs out.
    // Parameter changes made meanwhile were stored but not acted on, and they take effect here.
    const bool wasHeld = isHeld();
    poseTime_ += Time::deltaTime();
    if (wasHeld && !isHeld()) {
        SelectPose();
    }
}

bool Animator::Holds(const AnimatorCondition& condition) const {
    const int32_t value = FindIn(parameters_, condition.parameter)->value;
    switch (condition.compare) {
        case AnimatorCompare::Equals:
            return value == condition.value;
        case AnimatorCompare::NotEqual:
            return value != condition.value;
        case AnimatorCompare::Greater:
            return value > condition.value;
        case AnimatorCompare::Less:
            return value < condition.value;
    }
    return false;
}

bool Animator::isHeld() const {
    // A hold of 0 or less never holds, so such a pose follows its parameters at once.
    return poseHold_ > 0 && !HasElapsed(poseTime_, poseHold_);
}

void Animator::SelectPose() {
    if (isHeld()) {
        return;
    }
    // all_of is true for an empty list, so a pose without conditions matches, and poses added
    // after it are never reached.
    auto chosen = std::find_if(poses_.begin(), poses_.end(), [this](const Pose& pose) {
        return std::all_of(pose.conditions.begin(), pose.conditions.end(),
                           [this](const AnimatorCondition& c) { return Holds(c); });
    });
    const std::string next = chosen != poses_.end() ? chosen->name : std::string{};
    // Poses are compared by name. A pose chosen again keeps its running time, so its used-up hold
    // does not start anew.
    if (next != pose_) {
        PictureRevision::Bump();
        pose_ = next;
        poseTime_ = 0;
        poseHold_ = chosen != poses_.end() ? chosen->holdSeconds : 0;
    }
}

}  // namespace pawpair::engine
