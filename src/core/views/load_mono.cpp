#include "core/views/load_mono.h"

namespace Orvik {

ENGINE_REGISTER(LoadMono);

}  // namespace Orvik
