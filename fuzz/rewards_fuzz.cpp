/*
 * Runs the reward catalogue through the shared check. reportsEmpty stays false here, so a document
 * with an empty "rewards" list, if it is read at all, must log nothing.
 */
#include "fuzz/catalogue_fuzz.h"
#include "game/presentation/boosters/reward_data.h"

using namespace pawpair;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::Catalogue<RewardResource> rewards{
        .name = RewardResource::kResourceName,
        .listed = [](const nlohmann::json& document) { return document.at("rewards").size(); },
        .kept = [](const RewardResource& read) { return read.rewardDatas.size(); },
        .most = RewardResource::kMaxRewards};
    fuzz::FuzzCatalogue(rewards, data, size);
    return 0;
}
