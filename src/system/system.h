// What the pages and the Main window ask of the computer they run on, apart
// from its windows: the clock, the system language, the working directory
// and the mounted memory cards. HostSystem is this machine's (one
// implementation per platform); tests give a fake with a clock they set.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/local_time.h"
#include "volumes/volume.h"

namespace sys {

class System {
public:
    System() = default;
    virtual ~System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    // The PC clock, local time.
    virtual LocalTime localTime() = 0;
    // Whether the system's language is Chinese as used in the People's
    // Republic of China (the start-up interface language).
    virtual bool systemLanguageIsChinesePrc() = 0;
    // The folder the program was started in; nothing when it cannot be read.
    virtual std::optional<std::string> workingDirectory() = 0;
    // The mounted volumes that can be a camera card, listed afresh.
    virtual std::vector<volumes::Volume> cardVolumes() = 0;
};

class HostSystem final : public System {
public:
    LocalTime localTime() override;
    // Windows: the system's default language is 0x0804. Elsewhere: the
    // user's locale from LC_ALL, LC_MESSAGES, LANG (the first one set).
    bool systemLanguageIsChinesePrc() override;
    std::optional<std::string> workingDirectory() override;
    std::vector<volumes::Volume> cardVolumes() override;
};

}  // namespace sys
