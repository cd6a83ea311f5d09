/*
 * Answers each request before returning: a set failWith wins over the form, and a shown form isn't
 * required again until Reset.
 */
#include "engine/platform/headless/FakeConsentService.h"

namespace engine {

void FakeConsentService::ShowIfRequired(Done done) {
    ++requests;
    if (failWith) {
        if (done) done(failWith);
        return;
    }
    if (required) {
        ++formsShown;
        required = false;
    }
    if (done) done(std::nullopt);
}

void FakeConsentService::Reset() {
    ++resets;
    required = true;
}

}  // namespace engine
