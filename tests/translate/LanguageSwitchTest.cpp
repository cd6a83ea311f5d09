/*
 * Drives SetLanguage on a small scene and looks at its results in three places: the code in the
 * store under "gwk_language", the current texts, and the text objects that show them. Known codes,
 * the empty code and unknown codes come first, then the path where scene start applies the stored
 * code. The last two tests pin German and Japanese wording.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TranslateScene.h"
#include "engine/core/SceneRunner.h"

namespace {

struct LanguageCase {
    std::string code;
    MenuTranslateTexts MenuTranslate::*texts;
};

const LanguageCase kLanguageCases[] = {
    {"", &MenuTranslate::texts_EN},   {"en", &MenuTranslate::texts_EN}, {"ru", &MenuTranslate::texts_RU},
    {"es", &MenuTranslate::texts_ES}, {"pr", &MenuTranslate::texts_PR}, {"de", &MenuTranslate::texts_DE},
    {"fr", &MenuTranslate::texts_FR}, {"it", &MenuTranslate::texts_IT}, {"jp", &MenuTranslate::texts_JP},
    {"kr", &MenuTranslate::texts_KR},
};

}  // namespace

TEST(LanguageSwitch, EachCodeMakesItsLanguageCurrentAndIsStoredAsGiven) {
    for (const LanguageCase& c : kLanguageCases) {
        TranslateScene s(AllLabelNames());
        // Start from another language, so that a copy that did not happen shows.
        s.translate.SetLanguage(c.code == "de" ? "fr" : "de");
        s.translate.SetLanguage(c.code);
        EXPECT_EQ(s.store.GetString("gwk_language"), c.code);
        EXPECT_TRUE(s.Current() == s.translate.*c.texts) << "code '" << c.code << "'";
        // One label stands for the scene here: the switch has to reach the text objects, not just
        // the current texts.
        EXPECT_EQ(s.Shown("FailText"), (s.translate.*c.texts).failText) << "code '" << c.code << "'";
    }
}

TEST(LanguageSwitch, EmptyCodeAndEnAreTheSameEnglishButStoredApart) {
    TranslateScene empty(AllLabelNames()), en(AllLabelNames());
    empty.translate.SetLanguage("");
    en.translate.SetLanguage("en");
    EXPECT_EQ(empty.store.GetString("gwk_language"), "");
    // An empty string read back could also mean that nothing was written, so the key itself is
    // checked.
    EXPECT_TRUE(empty.store.HasKey("gwk_language"));
    EXPECT_EQ(en.store.GetString("gwk_language"), "en");
    EXPECT_TRUE(empty.Current() == en.Current());
    for (std::string_view label : AllLabelNames()) EXPECT_EQ(empty.Shown(label), en.Shown(label)) << label;
}

TEST(LanguageSwitch, UnknownCodeIsStoredAndChangesNoText) {
    // Matching is exact, with no change of case and no trimming, and Japanese and Korean go by
    // "jp" and "kr".
    for (const std::string code : {"pt", "EN", "ja", "en ", "ko"}) {
        TranslateScene s(AllLabelNames());
        // German first, so that a fall back to English would show.
        s.translate.SetLanguage("de");
        s.translate.SetLanguage(code);
        EXPECT_EQ(s.store.GetString("gwk_language"), code);
        EXPECT_TRUE(s.Current() == s.translate.texts_DE) << code;
        EXPECT_EQ(s.Shown("TextTypeRandom"), "ENDLOS") << code;
        EXPECT_TRUE(s.Errors().empty()) << code;
    }
}

TEST(LanguageSwitch, StartAppliesTheStoredLanguage) {
    struct StartCase {
        const char* stored;  // nothing stored when null
        std::string storedAfter;
        std::string internetText;
        std::string skipText;
        std::string failText;
    };
    // With nothing stored the English texts are applied, which turns "Skip level for " into "Skip
    // level?"; the last row keeps the starting text. failText reads the same in both, so the other
    // two fields tell these cases apart.
    const StartCase cases[] = {
        {nullptr, "", "Please check your internet connection", "Skip level?", "TOO STRONG!"},
        {"fr", "fr", "Veuillez vérifier votre connexion Internet.", "Passer le niveau?", "TROP FORT!"},
        // A code the game cannot apply leaves the texts the game starts with.
        {"pt", "pt", "Please check your internet connection.", "Skip level for ", "TOO STRONG!"},
    };
    for (const StartCase& c : cases) {
        TranslateScene s(AllLabelNames());
        // The code has to be in the store before Begin, because the language is applied during
        // start-up.
        if (c.stored) s.store.SetString("gwk_language", c.stored);
        engine::SceneRunner(s.scene).Begin();
        EXPECT_EQ(s.store.GetString("gwk_language"), c.storedAfter);
        EXPECT_EQ(s.translate.internetText, c.internetText) << c.storedAfter;
        EXPECT_EQ(s.Shown("TextNoInternet"), c.internetText) << c.storedAfter;
        EXPECT_EQ(s.translate.skipText, c.skipText) << c.storedAfter;
        EXPECT_EQ(s.Shown("FailText"), c.failText) << c.storedAfter;
    }
}

TEST(LanguageSwitch, GermanModeLabelsCarryTheWordsAsCatalogued) {
    TranslateScene s(AllLabelNames());
    s.translate.SetLanguage("de");
    // The label named Random takes gameType2Text and the one named Endless gameType3Text, so the
    // German words look swapped against the object names.
    EXPECT_EQ(s.Shown("TextTypeRandom"), "ENDLOS");
    EXPECT_EQ(s.Shown("TextTypeEndless"), "ZUFÄLLIG");
    EXPECT_EQ(s.Shown("TextTypeStandard"), "STANDARD");
    EXPECT_EQ(s.Shown("TextTypeDaily"), "TÄGLICH");
}

TEST(LanguageSwitch, JapaneseUnlockQuestionHasAnEmptyForWord) {
    TranslateScene s(AllLabelNames());
    s.translate.SetLanguage("jp");
    // Composed the way the ball chooser composes it.
    std::string question = s.translate.unlockText + " " + s.translate.forText + " " + "250" + "?";
    // The empty word leaves the spaces on both sides of it, hence two in a row before 250.
    EXPECT_EQ(question, "ゴールドでロックを解除しますか  250?");
    EXPECT_EQ(s.translate.skipText, "のスキップレベル?");
    EXPECT_EQ(s.translate.stageText + " 2", "ステージ 2");
}
