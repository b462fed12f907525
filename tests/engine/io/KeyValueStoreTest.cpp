/*
 * Checks the key-value store contract against two implementations, one in memory and one backed by
 * SQLite. The StoreTest cases run once per Backend and go through the KeyValueStore interface,
 * calling Reopen between writing and reading where the data must have reached the file. A
 * transaction commits as a whole, and an exception or a refused write undoes it as a whole. The
 * last test drives MemoryStore directly, because it needs that class's switch for failing writes.
 * Log is shared static state, so the fixture clears and silences it first and turns echo back on
 * afterwards.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/io/MemoryStore.h"
#include "engine/io/SqliteStore.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

enum class Backend { Memory, Sqlite };

// Runs each test on both stores; Reopen closes and reopens the SQLite file (the memory store has no file
// and stays as it is).
class StoreTest : public ::testing::TestWithParam<Backend> {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        Reopen();
    }
    void TearDown() override { Log::SetEcho(true); }

    void Reopen() {
        if (GetParam() == Backend::Memory) {
            if (!store_) store_ = std::make_unique<MemoryStore>();
            return;
        }
        // The old store has to close before the new one opens the same file. Without the reset,
        // make_unique would build the second store while the first was still open, and a
        // SqliteStore that finds its file locked keeps to memory.
        store_.reset();
        store_ = std::make_unique<SqliteStore>(dir_.Path());
    }
    // Call this again after a Reopen; a reference kept from before may point at a destroyed
    // SqliteStore.
    KeyValueStore& Store() { return *store_; }

    // Declared before store_ so that it is destroyed after it, once the database is closed.
    test::TempDir dir_;
    std::unique_ptr<KeyValueStore> store_;
};

TEST_P(StoreTest, TypedValuesRoundTripExactlyAcrossReopen) {
    // The explicit length keeps what follows the NUL: 35 characters before it, the NUL itself and
    // 9 after it make 45. Built from the bare literal, the string would already end at the NUL,
    // and a store that cut values there would still pass.
    const std::string awkward = std::string("it's \"quoted\"; DROP TABLE prefs; --\0after nul", 45);
    const std::string thai = "\xe0\xb8\xaa\xe0\xb8\xa7\xe0\xb8\xb1\xe0\xb8\xaa\xe0\xb8\x94\xe0\xb8\xb5";
    const std::string big(200000, 'x');
    ASSERT_TRUE(Store().SetInt("min", INT_MIN));
    ASSERT_TRUE(Store().SetInt("max", INT_MAX));
    ASSERT_TRUE(Store().SetFloat("tenth", 0.1f));
    ASSERT_TRUE(Store().SetFloat("tiny", std::numeric_limits<float>::denorm_min()));
    ASSERT_TRUE(Store().SetFloat("huge", -std::numeric_limits<float>::max()));
    ASSERT_TRUE(Store().SetFloat("inf", std::numeric_limits<float>::infinity()));
    ASSERT_TRUE(Store().SetFloat("nan", std::numeric_limits<float>::quiet_NaN()));
    ASSERT_TRUE(Store().SetString("empty", ""));
    ASSERT_TRUE(Store().SetString("awkward", awkward));
    ASSERT_TRUE(Store().SetString(thai, thai));
    ASSERT_TRUE(Store().SetString("big", big));

    Reopen();
    EXPECT_EQ(Store().GetInt("min"), INT_MIN);
    EXPECT_EQ(Store().GetInt("max"), INT_MAX);
    EXPECT_EQ(Store().GetFloat("tenth"), 0.1f);
    EXPECT_EQ(Store().GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(Store().GetFloat("huge"), -std::numeric_limits<float>::max());
    EXPECT_EQ(Store().GetFloat("inf"), std::numeric_limits<float>::infinity());
    // NaN does not equal itself, so EXPECT_EQ cannot check it. The default of 1.0f makes a lost
    // entry fail.
    EXPECT_TRUE(std::isnan(Store().GetFloat("nan", 1.0f)));
    EXPECT_TRUE(Store().HasKey("empty"));
    // A default other than "" tells a stored empty string from a missing key.
    EXPECT_EQ(Store().GetString("empty", "default"), "");
    EXPECT_EQ(Store().GetString("awkward"), awkward);
    EXPECT_EQ(Store().GetString(thai), thai);
    EXPECT_EQ(Store().GetString("big"), big);
    EXPECT_FALSE(Log::Contains("failed"));
}

TEST_P(StoreTest, WrongKindAndMissingKeysReadAsTheDefault) {
    Store().SetInt("i", 7);
    Store().SetFloat("f", 2.5f);
    Store().SetString("s", "12");
    for (const char* key : {"i", "f", "s"}) EXPECT_TRUE(Store().HasKey(key)) << key;
    EXPECT_FALSE(Store().HasKey("missing"));

    EXPECT_EQ(Store().GetInt("f", -1), -1);
    // The text "12" is not parsed into a number, just as 2.5 above is not cut to 2.
    EXPECT_EQ(Store().GetInt("s", -1), -1);
    EXPECT_EQ(Store().GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(Store().GetFloat("s", -1.0f), -1.0f);
    EXPECT_EQ(Store().GetString("i", "d"), "d");
    EXPECT_EQ(Store().GetString("f", "d"), "d");
    EXPECT_EQ(Store().GetInt("missing", 42), 42);
    EXPECT_EQ(Store().GetInt("missing"), 0);

    // A write of another kind replaces the entry and its kind.
    Store().SetString("i", "now text");
    EXPECT_EQ(Store().GetInt("i", -1), -1);
    EXPECT_EQ(Store().GetString("i"), "now text");
}

TEST_P(StoreTest, DeleteKeyAndDeleteAll) {
    Store().SetInt("a", 1);
    Store().SetInt("b", 2);
    EXPECT_TRUE(Store().DeleteKey("a"));
    // Deleting an absent key counts as success, so the result does not tell whether the key
    // existed.
    EXPECT_TRUE(Store().DeleteKey("never there"));
    Reopen();
    EXPECT_FALSE(Store().HasKey("a"));
    EXPECT_EQ(Store().GetInt("b"), 2);
    EXPECT_TRUE(Store().DeleteAll());
    Reopen();
    EXPECT_FALSE(Store().HasKey("b"));
}

TEST_P(StoreTest, TransactionCommitsAllWritesAndReadsItsOwnWrites) {
    Store().SetInt("old", 1);
    bool committed = Store().RunTransaction([&] {
        Store().SetInt("coins", 10);
        EXPECT_EQ(Store().GetInt("coins"), 10);
        Store().SetFloat("timer", 1.5f);
        Store().SetString("name", "farm");
        Store().DeleteKey("old");
        EXPECT_TRUE(Store().InTransaction());
    });
    EXPECT_TRUE(committed);
    EXPECT_FALSE(Store().InTransaction());
    Reopen();
    EXPECT_EQ(Store().GetInt("coins"), 10);
    EXPECT_EQ(Store().GetFloat("timer"), 1.5f);
    EXPECT_EQ(Store().GetString("name"), "farm");
    EXPECT_FALSE(Store().HasKey("old"));
}

TEST_P(StoreTest, ThrowingInsideRollsBackEverythingAndRethrows) {
    Store().SetInt("coins", 5);
    Store().SetString("keep", "me");
    auto failingSave = [&] {
        Store().RunTransaction([&] {
            Store().SetInt("coins", 99);
            Store().SetInt("fresh", 1);
            Store().DeleteKey("keep");
            // A nested transaction joins the outer one: its writes go with the outer rollback.
            Store().RunTransaction([&] {
                Store().SetFloat("inner", 1.0f);
                throw std::runtime_error("save interrupted");
            });
        });
    };
    EXPECT_THROW(failingSave(), std::runtime_error);
    // The exception has left two nested RunTransaction calls, and neither may leave the store
    // marked as being in a transaction.
    EXPECT_FALSE(Store().InTransaction());
    Reopen();
    EXPECT_EQ(Store().GetInt("coins"), 5);
    EXPECT_EQ(Store().GetString("keep"), "me");
    EXPECT_FALSE(Store().HasKey("fresh"));
    EXPECT_FALSE(Store().HasKey("inner"));

    // The store goes on working after a rollback.
    EXPECT_TRUE(Store().RunTransaction([&] { Store().SetInt("coins", 6); }));
    Reopen();
    EXPECT_EQ(Store().GetInt("coins"), 6);
}

INSTANTIATE_TEST_SUITE_P(Stores, StoreTest, ::testing::Values(Backend::Memory, Backend::Sqlite),
                         [](const auto& info) { return info.param == Backend::Memory ? "Memory" : "Sqlite"; });

TEST(MemoryStore, FailedWriteInsideTransactionRollsBackTheWholeTransaction) {
    MemoryStore store;
    store.SetInt("coins", 1);
    // Starts as true so that the check below fails if the lambda does not reach the later write.
    bool laterWriteResult = true;
    bool committed = store.RunTransaction([&] {
        store.SetInt("coins", 2);
        store.SetWritesFail(true);
        EXPECT_FALSE(store.SetInt("gems", 3));
        store.SetWritesFail(false);
        // The transaction is already lost: later writes are refused too.
        laterWriteResult = store.SetInt("wood", 4);
    });
    EXPECT_FALSE(committed);
    EXPECT_FALSE(laterWriteResult);
    // The write of 2 had succeeded before the failure, yet it is undone with the rest.
    EXPECT_EQ(store.GetInt("coins"), 1);
    EXPECT_FALSE(store.HasKey("wood"));
    EXPECT_TRUE(store.SetInt("wood", 4));
}

}  // namespace
}  // namespace engine
