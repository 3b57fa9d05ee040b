// A test double of the computer's services: the clock, the system language,
// the working directory and the card volumes are what the test sets.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "system/system.h"

namespace testing_support {

class FakeSystem : public sys::System {
public:
    LocalTime localTime() override { return now; }
    bool systemLanguageIsChinesePrc() override { return chinesePrc; }
    std::optional<std::string> workingDirectory() override { return workingDir; }
    std::vector<volumes::Volume> cardVolumes() override {
        ++cardListings;
        return cards;
    }

    LocalTime now{2024, 5, 17, 13, 45, 30};
    bool chinesePrc = false;
    std::optional<std::string> workingDir = std::string("/home/hunter/cards");
    // The card volumes listed, and how often they were asked for.
    std::vector<volumes::Volume> cards;
    int cardListings = 0;
};

}  // namespace testing_support
