#pragma once

// Finds the game's assets folder and the files in it. The folder is the first that exists of:
// the folder the build's assets variable names (build::kAssetsVariable), an "assets" folder next to the executable, the
// installed data folder and the source tree's assets. Asset paths are relative to that folder ("data/quests.json"); a
// path that would leave it ("..", absolute paths) is refused. Every failure is a DataError.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetPaths {
  public:
    struct Place {
        std::string origin;  // why this place is tried, for messages
        std::filesystem::path path;
    };

    // Throws when nothing is found, naming every place tried, or when the assets variable is set to
    // something that is not a folder.
    static std::filesystem::path Root();
    // The existing file or folder at `relative` under Root().
    static std::filesystem::path Resolve(std::string_view relative);

    // The places Root() tries, in order.
    static std::vector<Place> Places();
    static std::filesystem::path FirstExisting(const std::vector<Place>& places);
    static std::filesystem::path ResolveUnder(const std::filesystem::path& root, std::string_view relative);
    // The rule every name from a data file obeys before it is joined to a folder: not empty, not
    // absolute, no "..". Returns what is wrong with the name, or an empty string.
    static std::string PathProblem(std::string_view relative);
    // The same rule, and the name joined to `folder` stays inside it once links are followed (a link
    // in the assets pointing elsewhere is refused too). The name need not exist.
    static std::string PathProblemUnder(const std::filesystem::path& folder, std::string_view relative);
};

}  // namespace engine
