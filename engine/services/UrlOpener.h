#pragma once

// Opens a URL with whatever the platform hands such links to (browser, store, mail client).

#include <string>

namespace engine {

class UrlOpener {
  public:
    virtual ~UrlOpener() = default;
    // False when the URL is empty or the opener could not be started.
    virtual bool Open(const std::string& url) = 0;
};

}  // namespace engine
