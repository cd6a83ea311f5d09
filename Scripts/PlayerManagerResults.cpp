// The run manager from the opening of the result screen until the player leaves it: the run's
// figures, the count-up one unit per frame, the unlock of the next level or stage, the skip offer,
// and the coins, bests and daily bookkeeping stored when the screen is left.
#include "AppReview.h"
#include "BrickManager.h"
#include "CoinBalance.h"
#include "Leaderboard.h"
#include "Menu.h"
#include "MenuTranslate.h"
#include "PlayerManager.h"
#include "ResourceManager.h"
#include "SafeNumbers.h"
#include "engine/core/Lookup.h"
#include "engine/services/Analytics.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/StoreTransaction.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Graniteworks {

using GameTypes::kDaily;
using GameTypes::kEndless;
using GameTypes::kStandard;

namespace {
const char* kWho = "PlayerManager";
// The sixteenth level of an endless series ends it with a bonus.
constexpr int kEndlessFinalRun = 16;
constexpr int kEndlessBonus = 1000;
constexpr int kDailyCoinsPerHit = 20;
constexpr int kSkipOfferAtRepeat = 3;

// Both sides become float before the division, since integers would turn 30 of 120 into 0 instead
// of 0.25. Nothing is clamped.
float Share(int value, int full) {
    return static_cast<float>(value) / static_cast<float>(full);
}

void SetText(engine::Text* text, int value) {
    if (text) text->text = std::to_string(value);
}

void SetDoubleClaimLook(engine::Scene& scene, const engine::Sprite* face, bool clickable) {
    if (auto* image = engine::RequireNamed<engine::Image>(scene, "ButtonClaimDouble", "Image", kWho))
        image->sprite = face;
    if (auto* button = engine::RequireNamed<engine::Button>(scene, "ButtonClaimDouble", "Button", kWho))
        button->interactable = clickable;
}
}  // namespace

void PlayerManager::OnSuccess() {
    SetStats();
    ShowCanvas(sucessCanvas, "sucessCanvas", true);
    ShowCanvas(gameplayCanvas, "gameplayCanvas", false);
}

// Takes a snapshot of hits and coins that AdvanceResultCounters then counts up to; CheckStatus
// picks up bricks that fall afterwards. Without a brick manager no figure changes.
void PlayerManager::SetStats() {
    if (!brickManager) return;
    engine::Scene& s = scene();
    engine::KeyValueStore& store = s.store();
    int stage = store.GetInt("gwk_currentStage");
    int level = brickManager->GetCurrentLevel();
    int type = GameType();
    const Dialog restartButton{.buttons = {"ButtonRestartSuccess"}};
    if (type == kStandard) {
        SetNextLevelButtonShown(false);
        // Right after launch the previous position is the stored one, so the first result there counts.
        if (level >= 2 && stage == currentStgLast && level == currentLvlLast)
            store.SetInt("gwk_restartCounter", SaturatingAdd(store.GetInt("gwk_restartCounter"), 1));
        // Stored after the comparison above; stored before it, each result from level 2 up would
        // count as a repeat. Arriving from level 6, the first result on level 7 just records the
        // position and the following ones raise the counter.
        currentStgLast = store.GetInt("gwk_currentStage");
        currentLvlLast = brickManager->GetCurrentLevel();
    } else if (type == kEndless || type == kDaily) {
        SetNextLevelButtonShown(false);
        SetDialogShown(s, restartButton, false, kWho);
        store.SetInt("gwk_restartCounter", 0);
        // The daily challenge has no claim to bring the menu button back, and a skip taken on an
        // earlier result screen leaves it off: without it this screen would have no way out.
        if (type == kDaily) SetDialogShown(s, Dialog{.buttons = {"ButtonMenuSuccess"}}, true, kWho);
    } else {
        // Types other than standard, endless and daily may go on without reaching the hit target.
        showNextLvl = true;
        SetDialogShown(s, restartButton, true, kWho);
        store.SetInt("gwk_restartCounter", 0);
    }
    PlayRunSound();
    hitLast = brickManager->bricksMoved;
    if (type == kDaily) {
        hitMaxLast = EntryFor(s, maxHitPossibleExtra, level, kWho, "daily level", "maxHitPossibleExtra");
        hitTargetLast = EntryFor(s, targetHitExtra, level, kWho, "daily level", "targetHitExtra");
        coinsLast = hitLast * kDailyCoinsPerHit;
        coinsMaxLast = hitMaxLast * kDailyCoinsPerHit;
    } else {
        hitMaxLast = EntryFor(s, maxHitPossible, level, kWho, "level", "maxHitPossible");
        hitTargetLast = EntryFor(s, targetHit, level, kWho, "level", "targetHit");
        bool endlessFinal = type == kEndless && store.GetInt("gwk_endlessPlayClicks") == kEndlessFinalRun;
        coinsLast = endlessFinal ? kEndlessBonus + coinsLast : brickManager->score;
        coinsMaxLast = hitMaxLast * brickManager->GetReward(stage, level);
        // The daily challenge has no multiplier and no claim offer.
        daugiklis = static_cast<int>(s.random().Range(5.0f, 10.0f));
        if (auto* menu = engine::RequireWithTag<Menu>(s, "Internal", "Menu", kWho))
            menu->HideSuccessButtons();
        // Needs coinsLast and daugiklis, both set above. The cast drops the fraction of the draw,
        // so 7.8 gives a multiplier of 7.
        WriteClaimTexts();
    }
    SetText(textSliderTarget, hitTargetLast);
    if (sliderTarget) sliderTarget->SetValue(Share(hitTargetLast, hitMaxLast));
}

// Called again when CheckStatus raises the coins, so the offers keep step with the figure. With
// daugiklis 7 and coinsLast 250 the second text reads 7x250. An absent text object is passed over.
void PlayerManager::WriteClaimTexts() {
    engine::Scene& s = scene();
    if (engine::GameObject* plain = s.Find("TextClaimDefault"))
        SetText(engine::RequireComponent<engine::Text>(s, plain, "Text", kWho), coinsLast);
    if (engine::GameObject* doubled = s.Find("TextClaimDouble"))
        if (auto* text = engine::RequireComponent<engine::Text>(s, doubled, "Text", kWho))
            text->text = std::to_string(daugiklis) + "x" + std::to_string(coinsLast);
}

// Each count advances by one per frame, whatever the frame lasts, so slow motion does not slow it.
void PlayerManager::AdvanceResultCounters() {
    // The end flag comes one call after the last step: counting from 0 to a coinsLast of 3, the
    // text shows 1, 2, 3 and the fourth call sets the flag. With no coins the first call sets it.
    if (coinsTextAnimationActual < coinsLast)
        SetText(coinsTextLastActual, ++coinsTextAnimationActual);
    else
        coinsTextAnimationEnded = true;
    if (coinsImageAnimationActual < coinsLast) {
        ++coinsImageAnimationActual;
        if (imageCoinsActual) imageCoinsActual->fillAmount = Share(coinsImageAnimationActual, coinsMaxLast);
    } else {
        coinsImageAnimationEnded = true;
    }
    if (hitTextAnimationActual < hitLast)
        SetText(nextLvlTextLastActual, ++hitTextAnimationActual);
    else
        nextLvlTextAnimationEnded = true;
    if (hitImageAnimationActual < hitLast) {
        ++hitImageAnimationActual;
        if (sliderActual) sliderActual->SetValue(Share(hitImageAnimationActual, hitMaxLast));
        // Tested at each step, so the bar turns green at the target and not at the end of the
        // count: with a target of 40 and 55 hits, at step 40.
        if (hitImageAnimationActual >= hitTargetLast) {
            if (fillSliderActualImage) fillSliderActualImage->color = greenColor;
            int type = GameType();
            if (type != kDaily) showNextLvl = true;
            // Later steps and CheckStatus meet the target too; the shared unlockChecked keeps them
            // from running the unlock again.
            if (type == kStandard && !unlockChecked) {
                unlockChecked = true;
                UnlockNewLvl();
            }
        }
    } else {
        nextLvlImageAnimationEnded = true;
    }
    // The flags are not cleared here, so once the count has ended CheckStatus runs on each further
    // call and can catch bricks that fall late.
    if (coinsTextAnimationEnded && coinsImageAnimationEnded && nextLvlTextAnimationEnded &&
        nextLvlImageAnimationEnded)
        CheckStatus();
}

void PlayerManager::CheckStatus() {
    if (!brickManager) return;
    engine::Scene& s = scene();
    engine::KeyValueStore& store = s.store();
    int type = GameType();
    // Coins are raised here and not lowered: a total that DoubleGold multiplied or the endless
    // bonus enlarged stays when the plain score is smaller.
    if (brickManager->score > coinsLast) {
        coinsLast = brickManager->score;
        SetText(coinsTextLastActual, coinsLast);
        if (imageCoinsActual) imageCoinsActual->fillAmount = Share(coinsLast, coinsMaxLast);
        WriteClaimTexts();
    }
    // Late hits can still carry the run over the target, so the target handling of
    // AdvanceResultCounters is needed here too. With a target of 40, a run that stopped at 38
    // succeeds when two more bricks fall.
    if (brickManager->bricksMoved > hitLast) {
        hitLast = brickManager->bricksMoved;
        SetText(nextLvlTextLastActual, hitLast);
        if (sliderActual) sliderActual->SetValue(Share(hitLast, hitMaxLast));
        if (hitLast >= hitTargetLast) {
            if (type == kEndless && store.GetInt("gwk_endlessPlayClicks") == kEndlessFinalRun) {
                StartBanner(engine::RequireObject(s, "Stage3ReachedImage", kWho));
                SetNextLevelButtonShown(false);
            } else if (type == kDaily) {
                SetNextLevelButtonShown(false);
            } else {
                showNextLvl = true;
            }
            if (fillSliderActualImage) fillSliderActualImage->color = greenColor;
            if (type == kStandard && !unlockChecked) {
                unlockChecked = true;
                UnlockNewLvl();
            }
        }
    }
    // UnlockNewLvl sets gwk_showLevelDialog to 1, which holds the skip offer back after a run that
    // has just opened a level. skipShowed keeps the dialog from opening again on the next call.
    if (type == kStandard && store.GetInt("gwk_restartCounter") == kSkipOfferAtRepeat &&
        store.GetInt("gwk_showLevelDialog") == 0 && !skipShowed) {
        skipShowed = true;
        if (auto* menu = engine::RequireWithTag<Menu>(s, "Internal", "Menu", kWho)) menu->ShowSkipLvlDialog();
        auto* texts = engine::RequireWithTag<MenuTranslate>(s, "Internal", "MenuTranslate", kWho);
        if (auto* text = engine::RequireNamed<engine::Text>(s, "SkipLvlText", "Text", kWho); text && texts)
            text->text = texts->skipText;
    }
}

// Works out the place to play next and compares it with the stored maxima. The maxima are written
// here; currentStgUnlocked and currentLvlUnlocked wait in the object until SaveUnlockedLvl stores
// them.
void PlayerManager::UnlockNewLvl() {
    const ResourceManager* counts = Counts();
    if (!counts) return;
    engine::Scene& s = scene();
    engine::KeyValueStore& store = s.store();
    engine::StoreTransaction unlock(store);
    const std::string highestLevelKey = "gwk_maxLvlStg" + std::to_string(currentStg);
    int highestLevel = store.GetInt(highestLevelKey);
    int highestStage = store.GetInt("gwk_maxStg");
    // Level 37 leads to level 38 of the same stage. Level 100 of stage 1 fails this test and
    // leads, through the next one, to level 1 of stage 2.
    if (currentLvl < counts->maxLvlCount) currentLvlUnlocked = currentLvl + 1;
    if (currentStg < counts->maxStgCount && currentLvl == counts->maxLvlCount) {
        currentLvlUnlocked = 1;
        currentStgUnlocked = currentStg + 1;
    }
    // highestLevel belongs to the stage just played, so a new stage, which starts at level 1, has
    // to be recognised by its stage number. Replaying an old level passes neither test and leaves
    // the counter and the maxima alone.
    if (currentStgUnlocked > highestStage) {
        store.SetInt("gwk_restartCounter", 0);
        store.SetInt("gwk_maxStg", SaturatingAdd(currentStg, 1));
        store.SetInt("gwk_showLevelDialog", 1);
        StartBanner(engine::RequireTagged(s, "LvlUnlocked", kWho));
    } else if (currentLvlUnlocked > highestLevel) {
        store.SetInt("gwk_restartCounter", 0);
        store.SetInt(highestLevelKey, highestLevel + 1);
        store.SetInt("gwk_showLevelDialog", 1);
        StartBanner(engine::RequireTagged(s, "LvlUnlocked", kWho));
        if (GameType() == kStandard && store.GetInt("gwk_funnel_v1_43") == 1 && currentStg == 1)
            if (engine::AnalyticsReporter* analytics = Analytics()) analytics->LevelComplete(currentLvl);
    }
    // After the last level of the last stage the ladder starts again from its first level.
    if (currentStg == counts->maxStgCount && currentLvl == counts->maxLvlCount) {
        // Set after the comparisons, so the return to the beginning changes the next place to play
        // but not the stored maxima.
        currentStgUnlocked = 1;
        currentLvlUnlocked = 1;
    }
    // highestStage was read before the unlock, so a stage opened by this run is not reported until
    // a later call.
    ReportAchievements(highestStage);
}

// Works from stored totals, not from what this run changed, so thresholds passed earlier are
// reported again on each call: 26000 lifetime coins report the 1000, 10000 and 25000 steps. A
// player who signs in late thus catches up at the next unlock check.
void PlayerManager::ReportAchievements(int highestStageBefore) {
    auto* board = engine::RequireWithTag<Leaderboard>(scene(), "Internal", "Leaderboard", kWho);
    if (!board || !board->IsAuthenticated()) return;
    // The lifetime coins do not include this run's yet: they reach the purse when the screen is left.
    const struct {
        int coins;
        void (Leaderboard::*report)();
    } coinAchievements[] = {
        {1000, &Leaderboard::OnAchievementUnlockedApprentice},
        {10000, &Leaderboard::OnAchievementUnlockedAdvanced},
        {25000, &Leaderboard::OnAchievementUnlockedExpert},
        {50000, &Leaderboard::OnAchievementUnlockedMaster},
        {100000, &Leaderboard::OnAchievementUnlockedGuru},
    };
    int allTime = scene().store().GetInt("gwk_CoinsAllTime");
    for (const auto& achievement : coinAchievements)
        if (allTime >= achievement.coins) (board->*achievement.report)();
    if (highestStageBefore >= 2) board->OnAchievementUnlockedStage2();
    if (highestStageBefore >= 3) board->OnAchievementUnlockedStage3();
}

// Adds to running totals, so a second call for the same result would count its coins twice. The
// transaction keeps coins, bests and daily progress together.
void PlayerManager::SaveStats() {
    engine::Scene& s = scene();
    engine::KeyValueStore& store = s.store();
    engine::StoreTransaction results(store);
    ChangeCoins(s, coinsLast, kWho);
    store.SetInt("gwk_CoinsAllTime", SaturatingAdd(store.GetInt("gwk_CoinsAllTime"), coinsLast));
    int speedBest = store.GetInt("gwk_speedBest");
    int hitBest = store.GetInt("gwk_hitCountBest");
    int coinsBest = store.GetInt("gwk_coinsBest");
    if (hitLast > hitBest) store.SetInt("gwk_hitCountBest", hitLast);
    if (maxSpeed > speedBest) store.SetInt("gwk_speedBest", maxSpeed);
    if (coinsLast > coinsBest) store.SetInt("gwk_coinsBest", coinsLast);
    if (GameType() == kDaily) KeepDailyBookkeeping();
    int plays = store.GetInt("gwk_playClicked");
    // Zero is also divisible by 5, and plays >= 2 rules it out: the review is asked for at 5, 10,
    // 15 and so on while gwk_rated is 0.
    if (plays % 5 == 0 && plays >= 2 && store.GetInt("gwk_rated") == 0)
        if (auto* review = engine::RequireNamed<AppReview>(s, "Internal", "AppReview", kWho))
            review->Review();
}

// Picks the next daily wall from the number used, then advances that number. With 5 walls, used 3
// gives wall 4 and stores 4; used 0 gives wall 1 and stores 1; used 5 draws a wall at random and
// leaves the number alone.
void PlayerManager::KeepDailyBookkeeping() {
    const ResourceManager* counts = Counts();
    if (!counts || !brickManager) return;
    engine::Scene& s = scene();
    engine::KeyValueStore& store = s.store();
    int extra = counts->maxLvlCountExtra;
    int used = store.GetInt("gwk_lvlExtraUsed");
    int next = 1;
    if (used == extra) next = static_cast<int>(s.random().Range(1.0f, static_cast<float>(extra)));
    if (used >= 1 && used < extra) next = used + 1;
    store.SetInt("gwk_currentLvlDaily", next);
    brickManager->SetGameType(kStandard);
    // Progress stops at the last wall, and with it the date: from then on the challenge stays open.
    if (used < extra) {
        store.SetInt("gwk_lvlExtraUsed", used + 1);
        store.SetInt("gwk_lvlExtraUsedDate", s.clock().Today().Number());
    }
    // Called last, so it runs with the new wall, count, date and game type in place.
    brickManager->CheckDaily();
}

// The level key is built from the unlocked stage, not the one just played: after level 100 of
// stage 1 it stores stage 2 and sets gwk_currentLvlStg2 to 1.
void PlayerManager::SaveUnlockedLvl() {
    if (GameType() != kStandard) return;
    engine::KeyValueStore& store = scene().store();
    engine::StoreTransaction unlock(store);
    store.SetInt("gwk_currentStage", currentStgUnlocked);
    store.SetInt("gwk_currentLvlStg" + std::to_string(currentStgUnlocked), currentLvlUnlocked);
}

void PlayerManager::KeepResultOnQuit() {
    if (!successDialogShowed) return;
    engine::StoreTransaction results(scene().store());
    // Has to come before SaveStats, which sets a daily run's game type back to standard; the type
    // check in SaveUnlockedLvl would then no longer turn that run away.
    SaveUnlockedLvl();
    SaveStats();
}

// Previews the total with this run's coins and stores nothing; the purse changes in SaveStats.
void PlayerManager::AnimateOverall() {
    engine::Scene& s = scene();
    SetText(engine::RequireNamed<engine::Text>(s, "OverallScore", "Text", kWho),
            SaturatingAdd(s.store().GetInt("gwk_currentCoins"), coinsLast));
}

void PlayerManager::ShowNextLvl() {
    if (showNextLvl) SetNextLevelButtonShown(true);
}

// Has to run before SaveStats, which stores coinsLast. 250 with daugiklis 7 becomes 1750, and a
// second call would multiply again.
void PlayerManager::DoubleGold() {
    coinsLast *= daugiklis;
}

void PlayerManager::SetLoadedImage() {
    SetDoubleClaimLook(scene(), revwardedVideoSprite, true);
}

void PlayerManager::SetUnLoadedImage() {
    SetDoubleClaimLook(scene(), disabledVideoSprite, false);
}

}  // namespace Graniteworks
