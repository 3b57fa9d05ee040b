// What came of a piece of core work (saving a file, reading a settings
// document or a card's file, generating a camera's files): one small problem
// enum, with the system's error code, the field or file it concerns and one
// English line where there are such. Front ends say the problem in the
// interface language; the English line is for the command line and the log.
#pragma once

#include <string>
#include <utility>

enum class Problem {
    None,
    // A file could not be saved (or removed); osError holds the errno.
    FolderMissing,   // the save folder does not exist (or the card is gone)
    ReadOnly,        // read-only card or mount
    AccessDenied,    // no permission
    NoSpace,         // the card is full
    NameTooLong,     // the path is too long for the file system
    TargetIsFolder,  // a folder (or other non-file) carries the file's name
    NamesTaken,      // every temporary name tried was taken by another file or folder
    TempRemoved,     // another program removed the temporary file before the rename
    IoError,         // any other failure
    // A settings document, or a card's file, was refused; field names the
    // first bad field (or the card file), message says why.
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
    // Generation.
    Rejected,     // a check refused the entries (generation's message says which)
    Cancelled,    // the user chose not to write; nothing was written
    NotVerified,  // the file was written but does not read back as meant
};

struct [[nodiscard]] Result {
    Problem problem = Problem::None;
    int osError = 0;       // the errno of a failed step, 0 when there is none
    std::string field{};   // the field or file concerned; may be empty
    std::string message{}; // one English line; may be empty
    explicit operator bool() const { return problem == Problem::None; }
};

// A refusal naming a field (or file) with its English line.
inline Result Refusal(Problem problem, std::string field, std::string message) {
    return Result{problem, 0, std::move(field), std::move(message)};
}

// Whether the problem is one of saving a file (FolderMissing .. IoError).
bool IsSaveProblem(Problem problem);

// One short English phrase for a save problem, for a diagnostic line or the
// command line: "the card is full", "the card is read-only", ...
const char* SaveProblemText(Problem problem);
