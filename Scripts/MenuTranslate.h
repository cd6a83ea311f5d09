#pragma once
// The game's words in nine languages and the language switch. Components that compose a message
// (the stage line, the unlock question, the skip offer) read the current texts from the fields
// below at the moment they compose it.
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

// One language's text for every catalogue key: first the age and consent dialog's keys, then the
// rest of the game's.
struct MenuTranslateTexts {
    std::string ageQuestionText;
    std::string confirmText;
    std::string enterYearText;
    std::string invalidYearText;
    std::string euConsentQuestion1Text;
    std::string euConsentQuestion2Text;
    std::string euConsentQuestion3Text;
    std::string euConsentYesText;
    std::string euConsentNoText;

    std::string rateText;
    std::string exitText;
    std::string serviceNotAvailableText;
    std::string loginWarningText;
    std::string internetText;
    std::string TextLockedNotEnought;
    std::string droneLockedText;
    std::string unlockText;
    std::string forText;
    std::string swipeText;
    std::string stageText;
    std::string newLvlText;
    std::string failText;
    std::string TextCoins;
    std::string hitText;
    std::string gameType1Text;
    std::string gameType2Text;
    std::string gameType3Text;
    std::string gameType4Text;
    std::string skipText;
    std::string endlessWellDoneText;
    std::string speedText;
    std::string sizeText;
    std::string watchAd;
    // The attempt's information in play and on the result screen.
    std::string levelText;
    std::string hitsText;
    std::string levelClearedText;
    std::string levelNotClearedText;
    // The service notice's button and the words of the platform's own screens; "{}" stands for
    // the number those screens fill in.
    std::string okText;
    std::string videoTaglineText;
    std::string videoCountdownText;
    std::string videoEarnedText;
    std::string leaderboardTitleText;
    std::string leaderboardRankText;
    std::string leaderboardNoScoreText;
    std::string leaderboardEmptyText;
    std::string leaderboardAchievementsText;
    std::string closeText;
    std::string reviewQuestionText;
    std::string reviewHintText;
    std::string reviewLaterText;
    std::string reviewSubmitText;
    std::string privacyTitleText;

    bool operator==(const MenuTranslateTexts&) const = default;
};

// A fixed scene text: the object whose Text shows it and the key it shows.
struct MenuTranslateLabel {
    std::string_view object;
    std::string MenuTranslateTexts::*text;
};

// Sits on the object tagged "Internal". The current texts are the inherited key fields
// (`translate->stageText`); each language's copy is a `texts_` field with the language's suffix
// (`texts_DE.stageText` is the German stage word). The scene sets none of them.
class MenuTranslate : public engine::Component, public MenuTranslateTexts {
public:
    MenuTranslateTexts texts_EN;
    MenuTranslateTexts texts_RU;
    MenuTranslateTexts texts_ES;
    MenuTranslateTexts texts_PR;
    MenuTranslateTexts texts_DE;
    MenuTranslateTexts texts_FR;
    MenuTranslateTexts texts_IT;
    MenuTranslateTexts texts_JP;
    MenuTranslateTexts texts_KR;

    // Fills every language; the current texts start out English.
    MenuTranslate();

    // Applies the language stored under gwk_language.
    void Start() override;
    // Stores `lang` under gwk_language whatever it is. "" and "en" make English current, "ru", "es",
    // "pr", "de", "fr", "it", "jp" and "kr" their language; any other code leaves the texts alone.
    // Then rewrites the scene's texts.
    void SetLanguage(const std::string& lang);
    // Writes the current texts into the fixed scene texts, also of dialogs that are hidden, and
    // hands the platform the words of its own screens. A missing required label is logged as an
    // error and skipped.
    void UpdateControlsLanguage();

    // The labels every game scene holds, in the order they are written.
    static std::span<const MenuTranslateLabel> RequiredLabels();
    // The labels written only where the scene has them (the age and consent dialog, the wheel's
    // video offer), in the order they are written.
    static std::span<const MenuTranslateLabel> OptionalLabels();

private:
    // Nothing for a code outside the nine.
    const MenuTranslateTexts* TextsOf(const std::string& lang) const;
    void WriteLabel(const MenuTranslateLabel& label, bool required);
    void WriteServiceTexts();
};
