// Reading a JSON settings file given on the command line.
#pragma once

#include <string>

#include "tool/record_fields.h"

namespace tool {

// Reads and parses a JSON file (a regular file of at most 1 MiB). A
// duplicate key in an object counts as malformed: which of the two values
// was meant cannot be told. Throws a bad-input error naming the file.
Json ReadJsonFile(const std::string& path);

}  // namespace tool
