/*
 * Checks the texts a newly built MenuTranslate holds, with no scene or store involved. Two tables
 * of member pointers, one row per key and one per language, span a grid, and TextOf reads one cell
 * of it. The first three tests walk that grid for empty texts, English leftovers and Latin
 * letters; the last two compare single texts with fixed strings. A failure in the grid prints key
 * and suffix together, such as failText_DE.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "MenuTranslate.h"

namespace {

// The name serves failure messages and the exceptions made by key; the member pointer picks the
// same field out of whichever language's texts it is applied to.
struct Key {
    std::string_view name;
    std::string MenuTranslateTexts::*text;
};

// Each field goes in once: the size check after the table counts entries and does not compare
// them. It also relies on MenuTranslateTexts holding nothing but std::string members, so that its
// size is the number of keys times the size of one string.
const Key kKeys[] = {
    {"ageQuestionText", &MenuTranslateTexts::ageQuestionText},
    {"confirmText", &MenuTranslateTexts::confirmText},
    {"enterYearText", &MenuTranslateTexts::enterYearText},
    {"invalidYearText", &MenuTranslateTexts::invalidYearText},
    {"euConsentQuestion1Text", &MenuTranslateTexts::euConsentQuestion1Text},
    {"euConsentQuestion2Text", &MenuTranslateTexts::euConsentQuestion2Text},
    {"euConsentQuestion3Text", &MenuTranslateTexts::euConsentQuestion3Text},
    {"euConsentYesText", &MenuTranslateTexts::euConsentYesText},
    {"euConsentNoText", &MenuTranslateTexts::euConsentNoText},
    {"rateText", &MenuTranslateTexts::rateText},
    {"exitText", &MenuTranslateTexts::exitText},
    {"serviceNotAvailableText", &MenuTranslateTexts::serviceNotAvailableText},
    {"loginWarningText", &MenuTranslateTexts::loginWarningText},
    {"internetText", &MenuTranslateTexts::internetText},
    {"TextLockedNotEnought", &MenuTranslateTexts::TextLockedNotEnought},
    {"droneLockedText", &MenuTranslateTexts::droneLockedText},
    {"unlockText", &MenuTranslateTexts::unlockText},
    {"forText", &MenuTranslateTexts::forText},
    {"swipeText", &MenuTranslateTexts::swipeText},
    {"stageText", &MenuTranslateTexts::stageText},
    {"newLvlText", &MenuTranslateTexts::newLvlText},
    {"failText", &MenuTranslateTexts::failText},
    {"TextCoins", &MenuTranslateTexts::TextCoins},
    {"hitText", &MenuTranslateTexts::hitText},
    {"gameType1Text", &MenuTranslateTexts::gameType1Text},
    {"gameType2Text", &MenuTranslateTexts::gameType2Text},
    {"gameType3Text", &MenuTranslateTexts::gameType3Text},
    {"gameType4Text", &MenuTranslateTexts::gameType4Text},
    {"skipText", &MenuTranslateTexts::skipText},
    {"endlessWellDoneText", &MenuTranslateTexts::endlessWellDoneText},
    {"speedText", &MenuTranslateTexts::speedText},
    {"sizeText", &MenuTranslateTexts::sizeText},
    {"watchAd", &MenuTranslateTexts::watchAd},
    {"levelText", &MenuTranslateTexts::levelText},
    {"hitsText", &MenuTranslateTexts::hitsText},
    {"levelClearedText", &MenuTranslateTexts::levelClearedText},
    {"levelNotClearedText", &MenuTranslateTexts::levelNotClearedText},
    {"okText", &MenuTranslateTexts::okText},
    {"videoTaglineText", &MenuTranslateTexts::videoTaglineText},
    {"videoCountdownText", &MenuTranslateTexts::videoCountdownText},
    {"videoEarnedText", &MenuTranslateTexts::videoEarnedText},
    {"leaderboardTitleText", &MenuTranslateTexts::leaderboardTitleText},
    {"leaderboardRankText", &MenuTranslateTexts::leaderboardRankText},
    {"leaderboardNoScoreText", &MenuTranslateTexts::leaderboardNoScoreText},
    {"leaderboardEmptyText", &MenuTranslateTexts::leaderboardEmptyText},
    {"leaderboardAchievementsText", &MenuTranslateTexts::leaderboardAchievementsText},
    {"closeText", &MenuTranslateTexts::closeText},
    {"reviewQuestionText", &MenuTranslateTexts::reviewQuestionText},
    {"reviewHintText", &MenuTranslateTexts::reviewHintText},
    {"reviewLaterText", &MenuTranslateTexts::reviewLaterText},
    {"reviewSubmitText", &MenuTranslateTexts::reviewSubmitText},
    {"privacyTitleText", &MenuTranslateTexts::privacyTitleText},
};
// A key added to the catalogue but not to the table above would escape every check here.
static_assert(sizeof(MenuTranslateTexts) == std::size(kKeys) * sizeof(std::string));

struct Language {
    std::string_view suffix;
    MenuTranslateTexts MenuTranslate::*texts;
};

// A language joins the grid only through a row here, so a new one in MenuTranslate needs its row
// for these tests to reach it.
const Language kLanguages[] = {
    {"_EN", &MenuTranslate::texts_EN}, {"_RU", &MenuTranslate::texts_RU}, {"_ES", &MenuTranslate::texts_ES},
    {"_PR", &MenuTranslate::texts_PR}, {"_DE", &MenuTranslate::texts_DE}, {"_FR", &MenuTranslate::texts_FR},
    {"_IT", &MenuTranslate::texts_IT}, {"_JP", &MenuTranslate::texts_JP}, {"_KR", &MenuTranslate::texts_KR},
};

// The pointers apply from left to right: first the language's texts within t, then the key's
// string within those. The result refers into t, so t must outlive it.
const std::string& TextOf(const MenuTranslate& t, const Language& language, const Key& key) {
    return t.*language.texts.*key.text;
}

}  // namespace

TEST(Catalogue, EveryKeyHasATextInEveryLanguage) {
    MenuTranslate t;
    for (const Language& language : kLanguages)
        for (const Key& key : kKeys) {
            // The one cell that is expected to be empty. Comparing with a flag instead of skipping
            // the cell makes the test fail also when a text is put there.
            bool givenEmpty = language.suffix == "_JP" && key.name == "forText";
            EXPECT_EQ(TextOf(t, language, key).empty(), givenEmpty) << key.name << language.suffix;
        }
}

TEST(Catalogue, NoLanguageFallsBackToTheEnglishText) {
    MenuTranslate t;
    for (const Language& language : kLanguages) {
        if (language.suffix == "_EN") continue;
        for (const Key& key : kKeys) {
            // The same word is right in German and Italian; German games say "LEVEL" too.
            bool sameWord =
                (key.name == "gameType1Text" && (language.suffix == "_DE" || language.suffix == "_IT")) ||
                (key.name == "levelText" && language.suffix == "_DE");
            // These cells are left unchecked; they are not required to equal the English.
            if (sameWord) continue;
            EXPECT_NE(TextOf(t, language, key), t.texts_EN.*key.text) << key.name << language.suffix;
        }
    }
}

TEST(Catalogue, CyrillicAndAsianTextsHoldNoLatinLetters) {
    MenuTranslate t;
    for (const Language& language : kLanguages) {
        if (language.suffix != "_RU" && language.suffix != "_JP" && language.suffix != "_KR") continue;
        for (const Key& key : kKeys) {
            const std::string& text = TextOf(t, language, key);
            // Looking at single bytes is enough in UTF-8: the bytes of a Cyrillic, kana or Hangul
            // character lie above 127, outside both letter ranges, whether char is signed or not.
            // Digits, spaces and punctuation pass.
            bool latin = std::any_of(text.begin(), text.end(),
                                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
            EXPECT_FALSE(latin) << key.name << language.suffix << ": " << text;
        }
    }
}

TEST(Catalogue, CurrentTextsStartEnglishExceptTwo) {
    MenuTranslate t;
    // These two starting texts differ from the English catalogue: once English is applied they
    // read without the full stop and "Skip level?", as the start-up test in LanguageSwitchTest.cpp
    // expects.
    EXPECT_EQ(t.internetText, "Please check your internet connection.");
    EXPECT_EQ(t.skipText, "Skip level for ");
    // Copies just the current texts, not the language tables. With the two exceptions overwritten
    // by their English texts, one comparison covers the other keys.
    MenuTranslateTexts rest = t;
    rest.internetText = t.texts_EN.internetText;
    rest.skipText = t.texts_EN.skipText;
    EXPECT_TRUE(rest == t.texts_EN);
}

// Players know these as they are; a well-meant correction would change what they see.
TEST(Catalogue, ShippedWordingIsKeptAsItIs) {
    // The comparisons are exact, so capitals, spaces and punctuation belong to the wording:
    // "начать!" has to keep its small first letter.
    MenuTranslate t;
    EXPECT_EQ(t.texts_FR.gameType1Text, "LA NORME");
    EXPECT_EQ(t.texts_ES.gameType2Text, "INTERMINABLE");
    EXPECT_EQ(t.texts_FR.gameType2Text, "INTERMINABLE");
    EXPECT_EQ(t.texts_DE.gameType4Text, "TÄGLICH");
    EXPECT_EQ(t.texts_RU.failText, "СЛИШКОМ КРЕПКИЙ!");
    EXPECT_EQ(t.texts_RU.swipeText, "начать!");
    EXPECT_EQ(t.texts_IT.stageText, "PALCOSCENICO");
    EXPECT_EQ(t.texts_JP.skipText, "のスキップレベル?");
    EXPECT_EQ(t.texts_KR.forText, "다음 경우");
    EXPECT_EQ(t.texts_KR.ageQuestionText, "몇 년 동안 태어 났습니까?");
}
