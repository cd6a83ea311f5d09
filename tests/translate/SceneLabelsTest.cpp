/*
 * Checks how SetLanguage writes the current texts into the scene's text objects. Each test builds
 * a TranslateScene from a chosen list of label names, switches language, then compares what the
 * objects show with the catalogue. The log is read as well, which sets the rule for gaps: an
 * absent optional label is passed over silently, while an absent required one, or a label object
 * without a Text component, is logged and the others are still written.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "TranslateScene.h"

namespace {

struct LabelCase {
    std::string_view object;
    std::string MenuTranslateTexts::*text;
};

// Object names and keys often differ, so the pairs are spelled out: TextTypeRandom shows
// gameType2Text. Each name must also be in AllLabelNames, or Shown reports a failure for it.
const LabelCase kLabels[] = {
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
};

const char* const kCodes[] = {"", "en", "ru", "es", "pr", "de", "fr", "it", "jp", "kr"};

// Keeps the order of the rest; a name that is not in the list leaves it whole.
std::vector<std::string_view> AllBut(std::string_view missing) {
    std::vector<std::string_view> names;
    for (std::string_view name : AllLabelNames())
        if (name != missing) names.push_back(name);
    return names;
}

}  // namespace

TEST(SceneLabels, EachLabelShowsItsKeyAlsoWhileHidden) {
    TranslateScene s(AllLabelNames());
    // A closed dialog keeps its objects with the components off; it must open in the new language.
    s.scene.Find("ExitText")->GetComponent<engine::Text>()->SetEnabled(false);
    // ExitText is a required label and AgeQuestion an optional one, so both kinds are tried while
    // disabled.
    s.scene.Find("AgeQuestion")->GetComponent<engine::Text>()->SetEnabled(false);
    s.translate.SetLanguage("ru");
    for (const LabelCase& label : kLabels)
        EXPECT_EQ(s.Shown(label.object), s.translate.texts_RU.*label.text) << label.object;
    EXPECT_TRUE(s.Errors().empty());
}

TEST(SceneLabels, SceneWithoutTheOptionalLabelsTakesEveryLanguageSilently) {
    for (const char* code : kCodes) {
        TranslateScene s(RequiredLabelNames());
        s.translate.SetLanguage(code);
        EXPECT_TRUE(s.Errors().empty()) << code;
        EXPECT_EQ(s.Shown("SizeText"), s.translate.sizeText) << code;
        EXPECT_EQ(s.Shown("ExitText"), s.translate.exitText) << code;
    }
}

TEST(SceneLabels, MissingRequiredLabelIsLoggedAndTheOthersAreStillWritten) {
    // The loop goes through MenuTranslate's own list while the scenes are built from the one in
    // TranslateScene.h, so the two must at least be of one length.
    ASSERT_EQ(MenuTranslate::RequiredLabels().size(), std::size(kRequiredLabelNames));
    for (const MenuTranslateLabel& required : MenuTranslate::RequiredLabels()) {
        TranslateScene s(AllBut(required.object));
        s.translate.SetLanguage("it");
        // Has to stop the test when it fails, since the next line reads the first error.
        ASSERT_EQ(s.Errors().size(), 1u) << required.object;
        EXPECT_NE(s.Errors()[0].find(required.object), std::string::npos) << s.Errors()[0];
        // The missing label is left out because Shown would report its absence as a failure.
        for (const LabelCase& label : kLabels)
            if (label.object != required.object) {
                EXPECT_EQ(s.Shown(label.object), s.translate.texts_IT.*label.text) << label.object;
            }
    }
}

TEST(SceneLabels, LabelObjectWithoutTextIsLoggedWhetherRequiredOrNot) {
    std::vector<std::string_view> names = AllBut("FailText");
    std::erase(names, "WatchAdText");
    TranslateScene s(names);
    s.scene.CreateObject("FailText");
    s.scene.CreateObject("WatchAdText");
    s.translate.SetLanguage("kr");
    std::vector<std::string> errors = s.Errors();
    ASSERT_EQ(errors.size(), 2u);
    // Errors keep their logged order, and the required label is expected before the optional one.
    EXPECT_NE(errors[0].find("FailText"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("WatchAdText"), std::string::npos) << errors[1];
    EXPECT_EQ(s.Shown("SizeText"), "크기");
}
