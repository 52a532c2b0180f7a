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
/// Drafts left by a kill in the middle of a save are cleared when it is made.
class SaveStore : public Subsystem<SaveStore> {
public:
    explicit SaveStore(const std::filesystem::path& folder);

    /// Fills the record's variables, or none of them when it returns false: there is no good record under `key`.
    /// A file that is not the game's own whole record (cut short, a field missing or of the wrong type, a key given
    /// twice, or no ordinary file at all) is damaged: it is set aside, and the spare takes its place. A file that the
    /// system will not let the game read is no sign of damage: with no good record beside it, nothing is set aside or
    /// written until a later start can read it.
    bool Load(const std::string& key, const SavedRecord& record);

    /// On failure it logs an error, leaves the earlier record whole and returns false. A record that `Load` would take
    /// for damaged, or a file too large to be read back, is not written either.
    bool Save(const std::string& key, const SavedRecord& record);

private:
    enum class Reading { Good, Missing, Damaged, Unreadable };

    /// Says in `why` what is wrong with a damaged file.
    Reading LoadFrom(const std::filesystem::path& file, const std::string& key, const SavedRecord& record,
                     std::string& why);
    /// Gives the names that they are kept under.
    std::vector<std::string> SetDamagedFilesAside();
    bool Write(const std::string& text);

    std::filesystem::path _file;
    std::filesystem::path _spare;
    std::vector<std::filesystem::path> _damaged; ///< Not yet set aside. Nothing is written while there is one.
    std::string
        _unreadable; ///< A file that the last load could not read, and may hold the progress. Nothing is written.
    std::string _text = "{}"; ///< The last good file.
};

} // namespace Engine
