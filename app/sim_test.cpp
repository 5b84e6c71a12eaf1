#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/sim_player.h"
#include "app/sim_record.h"

namespace pawpair::app {
namespace {

namespace fs = std::filesystem;

TEST(ModelledPlayer, ThinksLogNormallyAroundTheMeanAndMissesAtItsRate) {
    PlayerModel model;
    model.thinkMean = 2;
    model.thinkSpread = 0.5;
    model.missRate = 0.2;
    ModelledPlayer player{model, engine::Rng{11}};
    constexpr int kDraws = 20000;
    double sum = 0;
    double logSum = 0;
    double logSquares = 0;
    int misses = 0;
    for (int i = 0; i < kDraws; ++i) {
        const double think = player.ThinkSeconds();
        ASSERT_GT(think, 0);
        sum += think;
        logSum += std::log(think);
        logSquares += std::log(think) * std::log(think);
        misses += player.Misses() ? 1 : 0;
    }
    EXPECT_NEAR(sum / kDraws, 2, 0.05);
    const double logMean = logSum / kDraws;
    EXPECT_NEAR(std::sqrt(logSquares / kDraws - logMean * logMean), 0.5, 0.02);
    EXPECT_NEAR(static_cast<double>(misses) / kDraws, 0.2, 0.01);

    model.thinkMean = 0;
    model.missRate = 0;
    ModelledPlayer quick{model, engine::Rng{11}};
    EXPECT_EQ(quick.ThinkSeconds(), 0);
    EXPECT_FALSE(quick.Misses());
}

TEST(LevelRecords, ReadBackAsWrittenAndRefuseAnythingElse) {
    LevelRecord record;
    record.key = {37, 4};
    record.difficulty = DifficultLevel::Hard;
    record.strategy = GameStrategy::TopAndBottom;
    record.player.thinkMean = 1.5;
    record.player.boosters = BoosterPolicy::WhenStuck;
    record.pairs = 52;
    record.misses = 3;
    record.reshuffles = 2;
    record.boostersUsed = {1, 2, 3};
    record.matchTime = 280;
    record.timeUsed = RoundToMilliseconds(250.12345);
    record.timeLeft = 29.877;
    record.won = true;
    const nlohmann::json json = ToJson(record);
    EXPECT_EQ(json["timeUsed"], 250.123);
    EXPECT_EQ(json["strategy"], "TopAndBottom");
    EXPECT_EQ(json["result"], "won");
    EXPECT_EQ(RecordFromJson(nlohmann::json::parse(json.dump())), record);

    for (const auto& [field, value] :
         std::vector<std::pair<std::string, nlohmann::json>>{{"result", "drawn"},
                                                             {"strategy", "Sideways"},
                                                             {"difficulty", "Tutorial"},
                                                             {"boosters", "always"},
                                                             {"pairs", "many"}}) {
        nlohmann::json bad = json;
        bad[field] = value;
        EXPECT_FALSE(RecordFromJson(bad)) << field;
    }
    nlohmann::json missing = json;
    missing.erase("timeLeft");
    EXPECT_FALSE(RecordFromJson(missing));
    EXPECT_FALSE(RecordFromJson(nlohmann::json::array()));
}

// The built program, as a designer runs it.
class SimProgram : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("pawpair-sim-test-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The records of a run of the program with `args` and --json, or none when it failed.
    std::vector<LevelRecord> Records(const std::string& args) {
        const fs::path json = folder_ / "records.json";
        fs::remove(json);
        const std::string command = std::string{PAWPAIR_SIM_PROGRAM} + " " + args + " --json " +
                                    json.string() + " > " + (folder_ / "out.txt").string() +
                                    " 2>&1";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << command << "\n"
            << std::ifstream{folder_ / "out.txt"}.rdbuf();
        std::vector<LevelRecord> records;
        std::ifstream in{json};
        for (std::string line; std::getline(in, line);) {
            std::optional<LevelRecord> record = RecordFromJson(nlohmann::json::parse(line));
            EXPECT_TRUE(record) << line;
            if (record) {
                records.push_back(*record);
            }
        }
        return records;
    }

    fs::path folder_;
};

// Each run's world and player are seeded from (seed, difficulty, level, run) once its game scene
// is in, so a record does not depend on the runs its process played before it, nor on the way in
// (the program's start, another game, a visit home). That alone makes the records equal here;
// the level's own stream is not needed for it.
TEST_F(SimProgram, TheSameSeedGivesTheSameRecordsWhateverTheJobs) {
    const std::string play = "--levels 3 --runs 2 --think 0.5 --miss 0.1 --home-every 2 --seed 5";
    const std::vector<LevelRecord> one = Records(play + " --jobs 1");
    ASSERT_EQ(one.size(), 6u);
    EXPECT_EQ(Records(play + " --jobs 3"), one);
    const std::vector<int32_t> pairs = {15, 15, 18, 18, 21, 21};  // half the tiles of each board
    for (size_t i = 0; i < one.size(); ++i) {
        EXPECT_EQ(one[i].key,
                  (RunKey{static_cast<int32_t>(i / 2 + 1), static_cast<int32_t>(i % 2)}));
        EXPECT_TRUE(one[i].won);
        EXPECT_EQ(one[i].pairs, pairs[i]);
        // Every pair costs a think of half a second on average.
        EXPECT_GT(one[i].timeUsed, 0.25 * pairs[i]);
        EXPECT_NEAR(one[i].timeUsed + one[i].timeLeft, one[i].matchTime, 0.1);
    }
    EXPECT_NE(one[0], one[1]) << "two players of one level play differently";
    EXPECT_NE(Records("--levels 1 --think 0.5 --miss 0.1 --seed 6")[0].timeUsed, one[0].timeUsed);
}

// A player who never finds a pair in time presses every hint, then every shuffle, then extra
// time as the clock runs low, and loses.
TEST_F(SimProgram, AStuckPlayerSpendsItsBoostersInTurn) {
    const std::vector<LevelRecord> records =
        Records("--levels 1 --think 60 --spread 0 --boosters when-stuck --stuck 2");
    ASSERT_EQ(records.size(), 1u);
    const LevelRecord& stuck = records[0];
    EXPECT_EQ(stuck.boostersUsed, (BoostersUsed{5, 10, 3}));
    EXPECT_EQ(stuck.pairs, 5 + 4) << "one a hint, then one a minute in the 295 s left";
    EXPECT_FALSE(stuck.won);
    EXPECT_EQ(stuck.timeLeft, 0);
    EXPECT_NEAR(stuck.timeUsed, 240 + 3 * 30, 1) << "every extra time was used up";
}

}  // namespace
}  // namespace pawpair::app
