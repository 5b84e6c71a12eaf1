#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"

namespace pawpair::engine::testing {

// Writes "label.Hook" for every lifecycle call it receives into a shared journal, and runs an
// optional action from Update so tests can change the world mid-walk.
class Recorder : public Component {
  public:
    Recorder(std::vector<std::string>& journal, std::string label)
        : journal_{&journal}, label_{std::move(label)} {}

    std::function<void()> onUpdate;

  protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (onUpdate) {
            onUpdate();
        }
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

  private:
    void Note(const char* hook) { journal_->push_back(label_ + "." + hook); }

    std::vector<std::string>* journal_;
    std::string label_;
};

}  // namespace pawpair::engine::testing
