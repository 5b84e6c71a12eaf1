#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace pawpair::engine {

enum class AnimatorCompare : uint8_t { Equals, NotEqual, Greater, Less };

// "parameter compare value", as in {"animation", AnimatorCompare::Equals, 2}.
struct AnimatorCondition {
    std::string parameter;
    AnimatorCompare compare = AnimatorCompare::Equals;
    int32_t value = 0;
};

// Picks the pose of an animated object from integer parameters that game code sets. The poses
// form an ordered table: the current pose is the first whose conditions all hold, so a pose
// without conditions at the end is the default; with none holding there is no pose (""). The
// pose follows each change at once, and renderers draw it from pose() and poseTime().
class Animator final : public Component {
  public:
    // Declares a parameter; setting or reading one that was never declared is reported.
    void AddInteger(const std::string& name, int32_t initial = 0);
    // Appends a pose to the table. A condition on an undeclared parameter refuses the pose. A pose
    // with a hold, once entered, stays for at least `holdSeconds` of game time whatever the
    // parameters do meanwhile (a jump plays out while a walker keeps writing walk or idle); then
    // the table is consulted again.
    void AddPose(const std::string& name, std::vector<AnimatorCondition> conditions = {},
                 double holdSeconds = 0);

    void SetInteger(const std::string& name, int32_t value);
    // 0 for an undeclared parameter.
    int32_t GetInteger(const std::string& name) const;

    const std::string& pose() const { return pose_; }
    // Seconds of game time since the current pose was entered.
    double poseTime() const { return poseTime_; }
    // The hold of the current pose in seconds, 0 for a pose that follows its parameters at once.
    double poseHold() const { return poseHold_; }

  protected:
    void Update() override;

  private:
    struct Parameter {
        std::string name;
        int32_t value;
    };
    struct Pose {
        std::string name;
        std::vector<AnimatorCondition> conditions;
        double holdSeconds;
    };

    bool Holds(const AnimatorCondition& condition) const;
    bool isHeld() const;
    void SelectPose();

    std::vector<Parameter> parameters_;
    std::vector<Pose> poses_;
    std::string pose_;
    double poseTime_ = 0;
    double poseHold_ = 0;
};

}  // namespace pawpair::engine
