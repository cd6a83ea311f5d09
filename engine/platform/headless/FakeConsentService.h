#pragma once
// A consent form whose answer a test sets: required or not, failing with a given error or not.
// A form that is shown is answered at once, on the caller's thread.
#include <optional>
#include <string>

#include "engine/services/Consent.h"

namespace engine {

class FakeConsentService : public ConsentService {
public:
    bool required = true;                 // no answer stored yet
    std::optional<std::string> failWith;  // the form cannot be loaded or shown

    // What the game asked for.
    int requests = 0;
    int formsShown = 0;
    int resets = 0;

    void ShowIfRequired(Done done) override;
    void Reset() override;
};

}  // namespace engine
