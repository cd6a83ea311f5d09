#pragma once
// The advertising consent form of the desktop: asks once whether ads may be tailored, keeps the
// answer in the services database, and is shown again only after the answer is forgotten.
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/desktop/Overlay.h"
#include "engine/services/Consent.h"

namespace engine {

class LocalServicesDatabase;

class ConsentOverlay : public ConsentService, public Overlay {
public:
    enum Action { kAgree = 1, kDecline = 2 };

    explicit ConsentOverlay(LocalServicesDatabase& db) : db_(db) {}

    // Shows the form when no answer is stored; otherwise only calls `done`.
    void ShowIfRequired(Done done) override;
    // Forgets the stored answer, so the next request shows the form again.
    void Reset() override;
    bool required() const;

    bool open() const override { return static_cast<bool>(done_); }
    std::vector<OverlayItem> Layout() const override;
    void OnButton(int action) override;
    // The form must be answered: the back key leaves it up.
    void OnBack() override {}

private:
    void Answer(const std::string& answer);
    LocalServicesDatabase& db_;
    Done done_;
};

}  // namespace engine
