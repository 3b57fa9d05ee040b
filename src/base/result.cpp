/*
 * Sorts problems into save problems and others, and turns each save problem into one short English
 * phrase.
 */
#include "base/result.h"

// Relies on the enum order: every save problem lies between FolderMissing and IoError, so a new
// save problem must be declared inside that range.
bool IsSaveProblem(Problem problem) { return problem >= Problem::FolderMissing && problem <= Problem::IoError; }

const char* SaveProblemText(Problem problem) {
    switch (problem) {
        case Problem::None:
            return "the file was saved";
        case Problem::FolderMissing:
            return "the folder does not exist";
        case Problem::ReadOnly:
            return "the card is read-only";
        case Problem::AccessDenied:
            return "access is denied";
        case Problem::NoSpace:
            return "the card is full";
        case Problem::NameTooLong:
            return "the name is too long";
        case Problem::TargetIsFolder:
            return "a folder has the file's name";
        case Problem::NamesTaken:
            return "other files take the temporary file's names";
        case Problem::TempRemoved:
            return "another program removed the temporary file";
        case Problem::IoError:
            return "the card could not be written";
        default:
            break;
    }
    // Problems that are not about saving fall through to the same phrase as IoError.
    return "the card could not be written";
}
