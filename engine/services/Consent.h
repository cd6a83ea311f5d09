#pragma once
// The advertising consent form: shown where the law requires the player's answer before ads may
// be tailored, and the stored answer forgotten on request. Answers arrive on the main thread.
#include <functional>
#include <optional>
#include <string>

namespace engine {

class ConsentService {
public:
    // Called once when the form is over or was not needed; an error text when it could not be shown.
    using Done = std::function<void(std::optional<std::string> error)>;
    virtual ~ConsentService() = default;
    // Loads the form and shows it when an answer is required; otherwise only calls `done`.
    virtual void ShowIfRequired(Done done) = 0;
    // Forgets the stored answer, so the next request asks again.
    virtual void Reset() = 0;
};

}  // namespace engine
