#pragma once

#include "Engine/Core/Subsystem.h"

#include <filesystem>
#include <limits>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

/// One field of a saved record, and the variable that holds it.
struct SavedField {
    std::string name;
    std::variant<int*, bool*, std::vector<int>*> variable;
    int least = std::numeric_limits<int>::min(); ///< A smaller number means that the record is damaged.
};

using SavedRecord = std::vector<SavedField>;

/// The player's progress: records by key in `save.json`, with a spare copy of the last good save beside it.
class SaveStore : public Subsystem<SaveStore> {
public:
    explicit SaveStore(const std::filesystem::path& folder);

    /// Fills the record's variables, or none of them when it returns false: there is no good record under `key`.
    /// A field that was not stored keeps its value. A damaged file is set aside, and the spare takes its place.
    bool Load(const std::string& key, const SavedRecord& record);

    /// On failure it logs an error, leaves the earlier record whole and returns false.
    bool Save(const std::string& key, const SavedRecord& record);

private:
    bool LoadFrom(const std::filesystem::path& file, const std::string& key, const SavedRecord& record);
    void SetDamagedFilesAside();
    bool Write(const std::string& text);

    std::filesystem::path _file;
    std::filesystem::path _spare;
    std::vector<std::filesystem::path> _damaged; ///< Not yet set aside. Nothing is written while there is one.
    std::string _text = "{}";                    ///< The last good file.
};

} // namespace Engine
