#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/json.h"

/// The files of the data folder, by their plain names: "PlayerDailyData.json". A name that is a path raises
/// `DataError`.
///
/// Changes are visible at once and reach the disk at the end of the frame, all together or not at all.
namespace Engine::SaveFiles {

const std::filesystem::path& Folder();

bool Exists(std::string_view name);
/// Nothing when there is no such file. One that the system cannot read is moved aside.
std::optional<std::string> Read(std::string_view name);
/// Writing what the file already holds costs no disk access.
void Write(std::string_view name, std::string text);
/// A missing file is ignored.
void Delete(std::string_view name);

/// What has changed so far is still committed. Later changes of this run, to preferences too, are dropped.
void StopSaving();

/// Logs that the file cannot be used and keeps it as "name.damaged" (or ".damaged-2" ...), so that `name` is free.
void MoveAside(std::string_view name);

bool LoadValue(std::string_view name, Value record);

/// Overwrites `record` from the file. False, with nothing changed, when there is no file or it is not the JSON of such
/// a record; that file is moved aside.
template <class T>
bool LoadInto(std::string_view name, T& record) {
    return LoadValue(name, ValueOf(record));
}

template <class T>
std::optional<T> Load(std::string_view name) {
    std::optional<T> record(std::in_place);
    if (!LoadInto(name, *record)) record.reset();
    return record;
}

template <class T>
void Save(std::string_view name, const T& record) {
    Write(name, ToJson(record));
}

}  // namespace Engine::SaveFiles
