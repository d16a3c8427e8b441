/*
 * Wraps a routine that downloads and decodes a picture in a stream. The texture goes to the sink,
 * errors go to the separate callback, and the end of the routine completes the stream either way.
 */
#include "foundation/scene/texture_download.h"

#include "engine/device/system.h"

namespace Orvik::RxExtensions {

Observable<std::shared_ptr<Texture>> GetWwwTexture2D(const std::string& url, ErrorCallback onError) {
    if (!onError) onError = Log::Error;
    return Observable<std::shared_ptr<Texture>>(Engine::Detail::ColdSource([=](const Engine::Detail::SinkPtr& sink) {
        const auto emit = [sink](const std::shared_ptr<Texture>& texture) { sink->Next(&texture); };
        sink->Tie(StartWorldRoutine(GetWwwCore(url, emit, onError), [sink] { sink->Complete(); }));
    }));
}

Routine GetWwwCore(std::string url, TextureCallback onTexture, ErrorCallback onError) {
    // Shared with the callback, so the result outlives this routine if it is ended while the
    // download still runs.
    const auto result = std::make_shared<DownloadResult>();
    co_await System::Download(url, [result](const DownloadResult& received) { *result = received; });

    if (!result->error.empty()) {
        onError(result->error);
    } else if (const auto texture = Texture::Decode(result->bytes)) {
        onTexture(texture);
    } else {
        onError("The download is not a picture");
    }
}

}  // namespace Orvik::RxExtensions
