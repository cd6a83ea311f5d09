/*
 * Turns the stored language code into the texts the player sees. Start reads the code and hands it
 * to SetLanguage, which finds that language's table, copies it over the inherited text fields and
 * has the scene rewritten. Those inherited fields are the shared state: the label writers and the
 * platform texts read from them, so they have to be filled before anything is written out. Two
 * constant tables pair scene object names with text fields, so a fixed label is added by adding a
 * row.
 */
#include "MenuTranslate.h"

#include <string>

#include "engine/core/Lookup.h"
#include "engine/core/Scene.h"
#include "engine/services/ServiceTexts.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Text.h"

namespace {

// Holds a pointer to member rather than the texts themselves, so one constant table serves
// whichever component instance it is applied to. For "de", TextsOf resolves
// &MenuTranslate::texts_DE against this.
struct Language {
    std::string_view code;
    MenuTranslateTexts MenuTranslate::*texts;
};

// The game's own codes ("pr", "jp", "kr"), not ISO ones; the empty code is English too, so a
// player who never chose a language reads English.
constexpr Language kLanguages[] = {
    {"", &MenuTranslate::texts_EN},   {"en", &MenuTranslate::texts_EN}, {"ru", &MenuTranslate::texts_RU},
    {"es", &MenuTranslate::texts_ES}, {"pr", &MenuTranslate::texts_PR}, {"de", &MenuTranslate::texts_DE},
    {"fr", &MenuTranslate::texts_FR}, {"it", &MenuTranslate::texts_IT}, {"jp", &MenuTranslate::texts_JP},
    {"kr", &MenuTranslate::texts_KR},
};

// "TextTypeRandom" gets the endless word and "TextTypeEndless" the random word: the scene puts
// each label on the button of the mode it names.
constexpr MenuTranslateLabel kRequiredLabels[] = {
    {"ExitText", &MenuTranslateTexts::exitText},
    {"RateText", &MenuTranslateTexts::rateText},
    {"LoginText", &MenuTranslateTexts::loginWarningText},
    {"TextNoInternet", &MenuTranslateTexts::internetText},
    {"WheelSpinText", &MenuTranslateTexts::swipeText},
    {"NotEnoughtBallText", &MenuTranslateTexts::TextLockedNotEnought},
    {"LockedBallText", &MenuTranslateTexts::droneLockedText},
    {"AdWarningText", &MenuTranslateTexts::serviceNotAvailableText},
    {"NewLvlUnlockText", &MenuTranslateTexts::newLvlText},
    {"FailText", &MenuTranslateTexts::failText},
    {"TextTypeStandard", &MenuTranslateTexts::gameType1Text},
    {"TextTypeRandom", &MenuTranslateTexts::gameType2Text},
    {"TextTypeEndless", &MenuTranslateTexts::gameType3Text},
    {"TextTypeDaily", &MenuTranslateTexts::gameType4Text},
    {"NewStageType3Text", &MenuTranslateTexts::endlessWellDoneText},
    {"SizeText", &MenuTranslateTexts::sizeText},
};

// These are looked up with a plain Find, so a scene without the object gets no error for it.
constexpr MenuTranslateLabel kOptionalLabels[] = {
    {"AgeQuestion", &MenuTranslateTexts::ageQuestionText},
    {"ConfirmText", &MenuTranslateTexts::confirmText},
    {"PlaceholderYear", &MenuTranslateTexts::enterYearText},
    {"TextInvalidYear", &MenuTranslateTexts::invalidYearText},
    {"EuConsentQuestion1", &MenuTranslateTexts::euConsentQuestion1Text},
    {"EuConsentQuestion2", &MenuTranslateTexts::euConsentQuestion2Text},
    {"EuConsentQuestion3", &MenuTranslateTexts::euConsentQuestion3Text},
    {"EuConsentYesText", &MenuTranslateTexts::euConsentYesText},
    {"EuConsentNoText", &MenuTranslateTexts::euConsentNoText},
    {"WatchAdText", &MenuTranslateTexts::watchAd},
    {"BackAdWarningText", &MenuTranslateTexts::okText},
};

}  // namespace

// The span views a constant with static storage, so callers may keep it for the whole run.
std::span<const MenuTranslateLabel> MenuTranslate::RequiredLabels() {
    return kRequiredLabels;
}

std::span<const MenuTranslateLabel> MenuTranslate::OptionalLabels() {
    return kOptionalLabels;
}

// Goes through SetLanguage, so the code just read is written back unchanged.
void MenuTranslate::Start() {
    SetLanguage(scene().store().GetString("gwk_language"));
}

void MenuTranslate::SetLanguage(const std::string& lang) {
    scene().store().SetString("gwk_language", lang);
    // The cast limits the assignment to the inherited fields, so the texts_ tables stay intact for
    // the next switch. An unknown code skips the copy, yet it has already been stored and the
    // labels are still rewritten.
    if (const MenuTranslateTexts* chosen = TextsOf(lang)) static_cast<MenuTranslateTexts&>(*this) = *chosen;
    UpdateControlsLanguage();
}

// Labels do not follow the fields by themselves: after a change to the current texts, the fixed
// labels show it only once this has run.
void MenuTranslate::UpdateControlsLanguage() {
    for (const MenuTranslateLabel& label : kRequiredLabels) WriteLabel(label, true);
    for (const MenuTranslateLabel& label : kOptionalLabels) WriteLabel(label, false);
    WriteServiceTexts();
}

// Assigns a whole new ServiceTexts, so a member not named in the list goes back to its default at
// each language switch. The designators must keep the order in which the struct declares its
// members.
void MenuTranslate::WriteServiceTexts() {
    engine::ServiceTexts* platform = scene().platform().serviceTexts;
    if (!platform) return;  // a platform without screens of its own
    *platform = engine::ServiceTexts{
        .videoTagline = videoTaglineText,
        .videoCountdown = videoCountdownText,
        .videoEarned = videoEarnedText,
        .leaderboardTitle = leaderboardTitleText,
        .leaderboardRank = leaderboardRankText,
        .leaderboardNoScore = leaderboardNoScoreText,
        .leaderboardEmpty = leaderboardEmptyText,
        .leaderboardAchievements = leaderboardAchievementsText,
        .close = closeText,
        .reviewQuestion = reviewQuestionText,
        .reviewHint = reviewHintText,
        .reviewLater = reviewLaterText,
        .reviewSubmit = reviewSubmitText,
        .privacyTitle = privacyTitleText,
        // The consent form says what the game's own consent dialog says.
        .privacyQuestion = euConsentQuestion1Text + " " + euConsentQuestion2Text,
        .privacyDetails = euConsentQuestion3Text,
        .privacyYes = euConsentYesText,
        .privacyNo = euConsentNoText,
    };
}

// The comparison is exact and case-sensitive: "DE" finds nothing. The result points into this
// component and is valid only as long as the component is.
const MenuTranslateTexts* MenuTranslate::TextsOf(const std::string& lang) const {
    for (const Language& language : kLanguages)
        if (language.code == lang) return &(this->*language.texts);
    // Null tells SetLanguage to keep the current texts.
    return nullptr;
}

void MenuTranslate::WriteLabel(const MenuTranslateLabel& label, bool required) {
    const std::string name(label.object);
    // The flag decides only how a missing object is treated. The component lookup below runs in
    // both cases, and text is written only when it returns a component.
    engine::GameObject* object =
        required ? engine::RequireObject(scene(), name, "MenuTranslate") : scene().Find(name);
    // An optional label that is there but cannot show text is a broken scene, not an absent dialog.
    if (auto* text = engine::RequireComponent<engine::Text>(scene(), object, "Text", "MenuTranslate"))
        text->text = this->*label.text;
}
