#pragma once

#include <cstdint>
#include <string>

namespace pawpair {

// One pet of the catalogue. Ownership and use live in the profile store under keys made from
// `id`, so a PetData holds nothing that changes: two copies of one pet read the same state.
struct PetData {
    // Prefix of the in-use key: "PET_DATA" followed immediately by the id.
    static constexpr const char* PET_DATA = "PET_DATA";

    // Unique, never renamed: the id itself is the stored ownership key.
    std::string id;
    std::string Name;
    int32_t Cost = 300;
    // The model template, "Models/Pets/<id>".
    std::string Model;
    // The look the model is built from: one emoji, its height in world units at scale 1, and the
    // template's local scale.
    std::string emoji;
    float size = 0.2f;
    float scale = 1.0f;

    std::string USED_KEY() const { return std::string{PET_DATA} + id; }

    bool Unlocked() const;
    // Owned and in use; a stored in-use flag of a pet not owned counts for nothing.
    bool Used() const;

    // Owns the pet; with `use` also puts it to use.
    void Unlock(bool use) const;
    // Both change nothing and dispatch nothing for a pet not owned; otherwise they store the flag
    // and dispatch PET_CHANGED (no data), so the walking pets have been rebuilt when they return.
    void Use() const;
    void UnUse() const;

  private:
    void SetUnlocked(bool value) const;
    void SetUsed(bool value) const;
};

}  // namespace pawpair
