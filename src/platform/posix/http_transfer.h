#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/device/device.h"

namespace Platform {

/// One download through libcurl. It makes progress only when it is polled, and never blocks.
class HttpTransfer {
public:
    explicit HttpTransfer(const std::string& url);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    /// The result, once.
    std::optional<Engine::DownloadResult> Poll();

private:
    void* request_;
    void* multi_;
    std::string bytes_;
};

}  // namespace Platform
