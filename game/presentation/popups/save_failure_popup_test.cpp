/*
 * Checks against a real store on disk that a failed save opens the popup once. A first save
 * succeeds, then the disk is made to look full: one failure comes without a frame stack and two
 * with one, and a single frame must result.
 */
#include "game/presentation/popups/save_failure_popup.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/backend/headless/headless_driver.h"
#include "engine/core/log.h"
#include "engine/core/web_skip_test_support.h"
#include "engine/services/run_services.h"
#include "engine/store/key_value_store.h"
#include "game/common/full_disk_test_support.h"
#include "game/common/prefs_store.h"
#include "game/framework/ui/stack_ui.h"
#include "game/presentation/popups/notification_popup.h"
#include "game/presentation/popups/notification_popup_test_support.h"

namespace pawpair {
namespace {

namespace fs = std::filesystem;

TEST(SaveFailurePopup, TheFirstFailedSaveThatCanShowAPopupTellsThePlayerOnce) {
    PAWPAIR_SKIP_ON_WEB("resource limits");
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    const fs::path folder =
        fs::temp_directory_path() / ("pawpair-save-failure-" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left.
    fs::remove_all(folder);
    {
        // Lives in its own block, so it is destroyed before the folder is removed at the end.
        engine::HeadlessDriver driver;
        driver.world().Service<engine::RunServices>().Install(
            engine::KeyValueStore::Open(folder / "prefs.sqlite"));
        testing::RegisterTestNotificationPopup();
        InstallSaveFailurePopup(driver.world());
        PrefsStore::SetInt("COIN", 250);
        // Proves that the store works, so the later failures come from the full disk.
        ASSERT_TRUE(PrefsStore::Save());

        engine::ScopedLogCapture log;
        testing::FullDisk full;
        auto failedSave = [] {
            // 1 << 20 is 1,048,576 characters, one mebibyte for the save to write while the disk
            // is full.
            PrefsStore::SetString("MATRIX0", std::string(1 << 20, 'A'));
            return PrefsStore::Save();
        };
        // Between scenes there is no frame stack to show it on.
        EXPECT_FALSE(failedSave());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                                 "SaveFailurePopup::Show : no frame stack to tell the player that "
                                 "progress cannot be saved"));
        auto& stack = driver.world().CreateObject("StackUI").AddComponent<framework::StackUI>();
        EXPECT_FALSE(failedSave());
        // The second failure with a stack is silent, so the count below stays 1.
        EXPECT_FALSE(failedSave());
        ASSERT_EQ(stack.FrameCount(), 1u);
        auto* popup = dynamic_cast<NotificationPopup*>(stack.Current());
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->title->text(), "Not saved");
        EXPECT_TRUE(popup->status->text().starts_with("Progress cannot be saved."));
    }
    fs::remove_all(folder);
}

}  // namespace
}  // namespace pawpair
