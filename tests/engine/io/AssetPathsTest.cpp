/*
 * Checks how the assets folder is found and which names may be resolved under it. The environment
 * variable is tried first and must name a real folder; otherwise the search goes through a list of
 * places in order. Names are tested as text, for empty, absolute and ".." forms, and again after
 * links are followed. Most failures are compared with the full message, so a change of wording in
 * the engine has to be made here too.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/io/AssetPaths.h"
#include "engine/io/DataError.h"
#include "tests/support/DataErrorOf.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

// Sets ORCHARDINE_ASSETS for one test and puts back what was there.
class AssetsEnv {
  public:
    explicit AssetsEnv(const std::string& value) {
        // Copied into a string at once, because the setenv call below may invalidate the pointer
        // getenv returned.
        if (const char* old = std::getenv("ORCHARDINE_ASSETS")) old_ = old;
        setenv("ORCHARDINE_ASSETS", value.c_str(), 1);
    }
    ~AssetsEnv() {
        if (old_)
            setenv("ORCHARDINE_ASSETS", old_->c_str(), 1);
        else
            unsetenv("ORCHARDINE_ASSETS");
    }

  private:
    // Empty means the variable was not set, which differs from set to an empty string; the
    // destructor unsets it in the first case only.
    std::optional<std::string> old_;
};

TEST(AssetPaths, EnvironmentVariableComesFirstAndResolvesFilesUnderIt) {
    test::TempDir dir;
    auto file = dir.Write("data/quests.json", "{}");
    // Declared after dir and so destroyed before it: the variable is put back while the folder
    // still exists.
    AssetsEnv env(dir.Path().string());
    EXPECT_EQ(AssetPaths::Root(), dir.Path());
    EXPECT_EQ(AssetPaths::Resolve("data/quests.json"), file);
    // Paths compare element by element, so this also pins that the "./" is kept and not normalised
    // away.
    EXPECT_EQ(AssetPaths::Resolve("./data/quests.json"), dir.Path() / "./data/quests.json");
    auto places = AssetPaths::Places();
    // Fatal, because the entries are indexed below.
    ASSERT_EQ(places.size(), 5u);
    EXPECT_EQ(places[1].path.filename(), "assets");
    EXPECT_EQ(places[1].origin, "next to the executable");
    // An installed copy's own prefix comes before the prefix it was built for.
    EXPECT_EQ(places[2].origin, "under the executable's prefix");
    EXPECT_EQ(places[3].origin, "installed");
}

TEST(AssetPaths, RefusesPathsThatLeaveTheFolder) {
    test::TempDir dir;
    dir.Write("assets/data/a.json", "{}");
    dir.Write("secret.txt", "x");
    const auto root = dir / "assets";
    // "data/.." would end at the folder itself and is still refused: a ".." part is enough,
    // wherever it leads.
    const std::pair<const char*, std::string> cases[] = {
        {"../secret.txt", "../secret.txt: an asset path must not leave the assets folder (\"..\")"},
        {"data/../../secret.txt", "data/../../secret.txt: an asset path must not leave the assets folder (\"..\")"},
        {"data/..", "data/..: an asset path must not leave the assets folder (\"..\")"},
        {"/etc/passwd", "/etc/passwd: an asset path must be relative to the assets folder, not absolute"},
        {"", "\"\": an asset path cannot be empty"},
        {"data/b.json", "data/b.json: no such asset in " + root.string()},
    };
    // The init-capture p = path is there because C++17 does not let a lambda capture a structured
    // binding directly.
    for (const auto& [path, message] : cases)
        EXPECT_EQ(testing_world::DataErrorOf([&, p = path] { AssetPaths::ResolveUnder(root, p); }), message);
    EXPECT_EQ(AssetPaths::ResolveUnder(root, "data/a.json"), root / "data/a.json");
}

// Links are followed before the name is judged: one inside the folder pointing out of it is refused
// however plain the name looks, one pointing elsewhere inside is fine.
TEST(AssetPaths, ANameStaysInsideItsFolderOnceLinksAreFollowed) {
    test::TempDir dir;
    dir.Write("assets/art/ok.svg", "<svg/>");
    dir.Write("outside/secret.svg", "x");
    const auto root = dir / "assets";
    // Three links: a folder and a single file that lead outside, and "pictures", which leads to
    // another folder inside.
    std::filesystem::create_directory_symlink(dir / "outside", root / "art" / "elsewhere");
    std::filesystem::create_symlink(dir / "outside" / "secret.svg", root / "art" / "secret.svg");
    std::filesystem::create_directory_symlink(root / "art", root / "pictures");
    // The flag says whether the name stays inside. Existence is not judged here:
    // "art/not_there_yet.svg" passes, while a missing file behind the outward link is refused.
    const std::pair<const char*, bool> cases[] = {
        {"art/ok.svg", true},      {"art/not_there_yet.svg", true},
        {"pictures/ok.svg", true}, {"art/elsewhere/secret.svg", false},
        {"art/secret.svg", false}, {"art/elsewhere/not_there.svg", false},
        {"/etc/passwd", false},    {"art/../../outside/secret.svg", false},
    };
    for (const auto& [name, inside] : cases) {
        // An empty string means there is no problem with the name.
        std::string problem = AssetPaths::PathProblemUnder(root, name);
        EXPECT_EQ(problem.empty(), inside) << name << ": " << problem;
    }
    EXPECT_EQ(testing_world::DataErrorOf([&] { AssetPaths::ResolveUnder(root, "art/secret.svg"); }),
              "art/secret.svg: it leads out of " + root.string() + " through a link");
}

TEST(AssetPaths, NothingFoundNamesEveryPlaceTried) {
    test::TempDir dir;
    // Neither folder exists yet, so the message must list both, in search order and with their
    // origins.
    std::vector<AssetPaths::Place> places{{"next to the executable", dir / "a"}, {"installed", dir / "b"}};
    EXPECT_EQ(testing_world::DataErrorOf([&] { AssetPaths::FirstExisting(places); }),
              "cannot find the assets folder; tried:\n  " + (dir / "a").string() + " (next to the executable)\n  " +
                  (dir / "b").string() + " (installed)");
    // With only the second folder made, the search has to step past the missing first one.
    std::filesystem::create_directory(dir / "b");
    EXPECT_EQ(AssetPaths::FirstExisting(places), dir / "b");
}

TEST(AssetPaths, AWrongEnvironmentVariableIsAnErrorNotAFallback) {
    test::TempDir dir;
    AssetsEnv env((dir / "nowhere").string());
    EXPECT_EQ(testing_world::DataErrorOf([] { AssetPaths::Root(); }),
              (dir / "nowhere").string() + ": named by ORCHARDINE_ASSETS, is not a folder");
}

}  // namespace
}  // namespace engine
