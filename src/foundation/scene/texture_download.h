#pragma once

#include "engine/render/texture.h"
#include "foundation/prelude.h"

namespace Orvik::RxExtensions {

using TextureCallback = std::function<void(const std::shared_ptr<Texture>&)>;
using ErrorCallback = std::function<void(const std::string&)>;

/// Each subscription downloads the picture at an http or https address, emits it and completes. A failure goes to
/// `onError`, or to the log without that, and the stream completes with no value.
Observable<std::shared_ptr<Texture>> GetWwwTexture2D(const std::string& url, ErrorCallback onError = {});

/// One download. Ending the routine stops the waiting.
Routine GetWwwCore(std::string url, TextureCallback onTexture, ErrorCallback onError);

}  // namespace Orvik::RxExtensions
