#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/AssetPaths.h"
#include "engine/io/DataError.h"
#include "game/core/TuningRegistry.h"

namespace {

// A kind of designer values that counts its parses and can be told to fail one.
struct Probe {
    int value = 0;
    std::filesystem::path from;

    static inline int parses = 0;
    static inline bool broken = false;
    static Probe LoadFrom(const std::filesystem::path& dataDir) {
        if (broken) throw engine::DataError("probe.json", "broken");
        return {++parses, dataDir};
    }
};

class TuningRegistryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game::TuningRegistry::ForgetAll();
        Probe::parses = 0;
        Probe::broken = false;
    }
    void TearDown() override { game::TuningRegistry::ForgetAll(); }
};

TEST_F(TuningRegistryTest, AKindIsParsedFromTheAssetsOnceAndEveryReaderSharesIt) {
    const Probe& first = game::Tuning<Probe>();
    const Probe& second = game::Tuning<Probe>();
    EXPECT_EQ(Probe::parses, 1);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first.from, engine::AssetPaths::Resolve("data"));
}

TEST_F(TuningRegistryTest, KeptValuesReplaceTheOldInPlaceAndForgettingParsesAgainThere) {
    const Probe& held = game::Tuning<Probe>();
    game::TuningRegistry::Keep(Probe{42, "elsewhere"});
    // A panel or template holding on to the values sees the new ones, and nothing is parsed for them.
    EXPECT_EQ(held.value, 42);
    EXPECT_EQ(&game::Tuning<Probe>(), &held);
    EXPECT_EQ(Probe::parses, 1);

    game::TuningRegistry::ForgetAll();
    EXPECT_EQ(game::Tuning<Probe>().value, 2);
    EXPECT_EQ(held.value, 2);
}

TEST_F(TuningRegistryTest, ABadFileThrowsEachTimeAndKeepsNothing) {
    Probe::broken = true;
    EXPECT_THROW(game::Tuning<Probe>(), engine::DataError);
    EXPECT_THROW(game::Tuning<Probe>(), engine::DataError);
    Probe::broken = false;
    EXPECT_EQ(game::Tuning<Probe>().value, 1);
}

}  // namespace
