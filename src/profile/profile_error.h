// Why a settings document or profile was refused: the kind of fault and the
// key of the first bad field, so every front end can say it in its own
// language. The readers throw it; the non-throwing calls of profile.h
// return it.
#pragma once

#include <stdexcept>
#include <string>

namespace profile {

enum class Problem {
    None,
    Unreadable,      // missing, not a regular file, or a read failed
    TooLarge,        // over the size limit of a settings file
    NotJson,         // malformed JSON (or a duplicate key)
    NotObject,       // the top level or a group is not a JSON object
    UnknownVersion,  // "version" missing or not one this program reads
    MissingKey,      // a part of the profile is missing
    UnknownKey,      // a key that no field has
    WrongType,       // a string for a number, a number for a string, ...
    OutOfRange,      // a number outside the field's range
    TooLong,         // a string longer than its field holds
    NulCharacter,    // a string with a NUL inside
    NotText,         // a stored string that is not UTF-8 text (writing only)
    BadCardFile,     // a card's CFG.BIN or menu.dat failed the reading checks
    NoCardFiles,     // a folder without CFG.BIN and menu.dat
    WriteFailed,     // the profile could not be saved (see the SaveError)
};

class ProfileError : public std::runtime_error {
public:
    // message: one English line that names the field, e.g. key "sFtpSet.iPort"
    // is 70000, out of range -2147483648..2147483647.
    ProfileError(Problem problem, std::string field, const std::string& message)
        : std::runtime_error(message), problem_(problem), field_(std::move(field)) {}
    Problem problem() const { return problem_; }
    // The key as written in the document ("sendSettings.sFtpSet.iPort",
    // "szRecp[2]"); empty when no field is involved (not JSON, unreadable).
    const std::string& field() const { return field_; }

private:
    Problem problem_;
    std::string field_;
};

// Text quoted for a message: "name".
inline std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace profile
