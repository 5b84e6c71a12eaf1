/*
 * Plays one process's slice of the runs in a single SimGame that stays open from run to run.
 * PlayShare steps through its keys, starts each run, lets a new ModelledPlayer play it and hands
 * the record to the callback. RunStream derives the random streams from the options and the key
 * alone, not from the loop's progress.
 */
#include "app/sim_share.h"

#include <memory>
#include <variant>
#include <vector>

#include "app/sim_game.h"
#include "app/sim_level.h"
#include "app/sim_player.h"
#include "engine/core/rng.h"

namespace pawpair::app {
namespace {

// The keys that set the world's and the player's streams of a run apart.
constexpr uint64_t kWorldKey = 0x5EED;
constexpr uint64_t kPlayerKey = 0x91A7E2;

engine::Rng RunStream(const SimOptions& options, uint64_t purpose, const RunKey& key) {
    // The purpose is part of the derivation; without it the world and the player of a run would
    // draw the same numbers.
    return engine::Rng::Derived(options.seed,
                                {purpose, static_cast<uint64_t>(options.difficulty),
                                 static_cast<uint64_t>(key.level), static_cast<uint64_t>(key.run)});
}

}  // namespace

ShareReport PlayShare(const SimOptions& options, const Share& share,
                      const std::function<void(const LevelRecord&)>& take) {
    ShareReport report;
    std::unique_ptr<SimGame> game = SimGame::Open(report.error);
    if (!game) {
        return report;
    }
    const std::vector<RunKey> keys = RunKeys(options);
    int32_t played = 0;
    // Shares interleave: index 1 of 3 plays keys 1, 4, 7 and so on. The count must be at least 1,
    // or i would never advance.
    for (size_t i = static_cast<size_t>(share.index); i < keys.size();
         i += static_cast<size_t>(share.count)) {
        const RunKey& key = keys[i];
        // Counts the runs of this share, not the keys: with homeEvery 2 the visits come before its
        // third, fifth and seventh runs.
        const bool viaHome = options.homeEvery > 0 && played > 0 && played % options.homeEvery == 0;
        ++played;
        const std::string where =
            "level " + std::to_string(key.level) + ", run " + std::to_string(key.run) + ": ";
        if (std::string error =
                game->StartRun(options.difficulty, key.level,
                               RunStream(options, kWorldKey, key).NextU64(), viaHome);
            !error.empty()) {
            report.error = where + error;
            break;
        }
        ModelledPlayer player{options.player, RunStream(options, kPlayerKey, key)};
        std::variant<LevelRecord, std::string> outcome = PlayLevel(*game, player, key);
        if (const std::string* error = std::get_if<std::string>(&outcome)) {
            report.error = where + *error;
            break;
        }
        // Checked before the record is handed on, so a run that ends with a leak noted yields no
        // record.
        if (!game->leaks().failure().empty()) {
            report.error = where + game->leaks().failure();
            break;
        }
        take(std::get<LevelRecord>(outcome));
    }
    report.leaks = game->leaks();
    return report;
}

}  // namespace pawpair::app
