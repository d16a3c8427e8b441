/*
 * Moves the builder's progress to and from its save file.
 */
#include "economy/builder/builder_data.h"

#include "core/saves/base_reactive_data.h"
#include "engine/storage/save_files.h"

namespace Orvik {

ENGINE_REGISTER(BuilderDatabase, BuilderPlayerData, SpeedCurve);

void BuilderPlayerData::DeleteFile() { SaveFiles::Delete(FilePath()); }

BuilderPlayerData BuilderPlayerData::Load(BuilderPlayerData whenNew) {
    SaveFiles::LoadInto(FilePath(), whenNew);
    whenNew.Validate();
    return whenNew;
}

void BuilderPlayerData::Validate() {
    // Only negative counts are corrected; the stage costs are not known here, so an excess stays.
    for (int& built : stages) built = std::max(built, 0);
}

void BuilderPlayerData::Save() const {
    // Checked before the log line, so a suppressed save does not appear in the log.
    if (BaseLoadReactiveData::IgnoreSave()) return;
    Log::Info("SaveBuilderPlayerData");
    SaveFiles::Save(FilePath(), *this);
}

}  // namespace Orvik
