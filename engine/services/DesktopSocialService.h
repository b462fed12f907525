#pragma once

// The social SDK on a desktop: there is no network to tell, so each app activation becomes one JSON
// line in a local file. The game counts as hidden while a full-screen advert of the engine's advert
// service is on screen or the window is minimised, and as shown again once neither holds.

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/services/SocialService.h"

namespace engine {

class Engine;

class DesktopSocialService : public SocialService, public std::enable_shared_from_this<DesktopSocialService> {
  public:
    // Makes the service, sets it as the engine's SocialService, listens to the engine's advert
    // service (install that first) and to the app's pauses.
    static std::shared_ptr<DesktopSocialService> Install(Engine& engine, std::filesystem::path file,
                                                         std::function<std::int64_t()> unixMs = nullptr);

    DesktopSocialService(std::filesystem::path file, std::function<std::int64_t()> unixMs);

    bool IsInitialised() const override { return initialised_; }
    void Init(std::function<void()> onInitialised, std::function<void(bool isGameShown)> onHideGame) override;
    void ActivateApp() override;

    // What covers the game; the game is shown when nothing does.
    void SetAdvertCovering(bool covering);
    void SetPaused(bool paused);
    bool gameShown() const { return !covered_ && !paused_; }
    const std::filesystem::path& file() const { return file_; }

  private:
    void Changed(bool wasShown);

    std::filesystem::path file_;
    std::function<std::int64_t()> unixMs_;
    bool initialised_ = false;
    std::function<void(bool)> onHideGame_;
    bool covered_ = false;
    bool paused_ = false;
};

}  // namespace engine
