// Jobs of one's own on the file store's worker: in order with its other operations, and a
// job's exception faults its task rather than ending the worker.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Engine/Storage/FileStore.h"
#include "Support/TempFolder.h"

using namespace Engine::Storage;
using TestSupport::ReadText;
using TestSupport::TempFolder;

TEST(FileStoreJobs, RunInOrderWithTheStoresOperationsAndFaultOnlyTheirOwnTask) {
    for (const bool synchronous : {false, true}) {
        SCOPED_TRACE(synchronous ? "synchronous" : "on the worker");
        TempFolder dir;
        FileStore store(FileStore::Options{synchronous, false});
        const auto file = dir / "a.txt";
        auto write = store.ReplaceAsync(file, Bytes{'1'});
        // Sees the replace queued before it.
        auto read = store.Submit([&] { return ReadText(file); });
        auto failing = store.Submit([]() -> int { throw std::runtime_error("job failed"); });
        auto after = store.Submit([&] { return store.Replace(file, std::string_view("2")).IsOk(); });
        store.Flush();
        ASSERT_TRUE(write.IsDone() && read.IsDone() && failing.IsDone() && after.IsDone());
        EXPECT_EQ(read.Result(), "1");
        EXPECT_TRUE(failing.IsFaulted());
        EXPECT_THROW(failing.Result(), std::runtime_error);
        EXPECT_TRUE(after.Result());
        EXPECT_EQ(ReadText(file), "2");
    }
}
