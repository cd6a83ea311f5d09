#include "RunInfo.h"

#include "BrickManager.h"
#include "MenuTranslate.h"
#include "PlayerManager.h"
#include "SafeNumbers.h"
#include "engine/core/Lookup.h"
#include "engine/core/Scene.h"
#include "engine/services/PlayerActivity.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasVisibility.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"

namespace Graniteworks {

namespace {
const char* kWho = "RunInfo";

void Show(engine::Text* text, const std::string& value) {
    // A label that was not found is skipped, and an unchanged text is not assigned again, which
    // matters because Update comes here every frame.
    if (text && text->text != value) text->text = value;
}

bool On(const engine::Component* c) {
    return c && c->enabled();
}
}  // namespace

void RunInfo::Start() {
    engine::Scene& s = scene();
    canvas_ = engine::RequireComponent<engine::Canvas>(s, &gameObject(), "Canvas", kWho);
    run_ = engine::RequireWithTag<PlayerManager>(s, "Internal", "PlayerManager", kWho);
    bricks_ = engine::RequireWithTag<BrickManager>(s, "Internal", "BrickManager", kWho);
    texts_ = engine::RequireWithTag<MenuTranslate>(s, "Internal", "MenuTranslate", kWho);
    const std::pair<engine::Text**, const char*> labels[] = {
        {&mode_, "RunModeText"},          {&level_, "RunLevelText"},
        {&hits_, "RunHitsText"},          {&resultLevel_, "ResultLevelText"},
        {&verdict_, "ResultVerdictText"}, {&failLevel_, "FailLevelText"},
    };
    for (const auto& [text, name] : labels) *text = engine::RequireNamed<engine::Text>(s, name, "Text", kWho);
}

void RunInfo::Update() {
    if (!run_ || !bricks_ || !texts_) return;
    const bool underway = AttemptUnderway();
    // The platform's unasked screens (the review prompt) wait for a moment out of play.
    if (engine::PlayerActivity* activity = scene().platform().activity) activity->attemptUnderway = underway;
    if (canvas_ && canvas_->enabled() != underway) engine::SetCanvasShown(*canvas_, underway);
    // Before the first attempt there is no level to name.
    if (!underway && !On(run_->sucessCanvas) && !On(run_->failCanvas)) return;
    Show(mode_, ModeName());
    const std::string level = LevelLine();
    Show(level_, level);
    Show(resultLevel_, level);
    Show(failLevel_, level);
    Show(hits_,
         texts_->hitsText + " " + std::to_string(bricks_->bricksMoved) + " / " + std::to_string(Target()));
    WriteVerdict();
}

bool RunInfo::AttemptUnderway() const {
    // The ball-choice camera is the main menu's; the other three film an attempt.
    bool filming = On(run_->initCamera) || On(run_->mainCamera) || On(run_->finishCamera);
    // A result canvas ends the attempt even while a camera is still on.
    return filming && !On(run_->sucessCanvas) && !On(run_->failCanvas);
}

// The level comes from the level manager: the play button sets the run up before it draws a
// random or endless level, so the run's own copy names the level before.
std::string RunInfo::LevelLine() const {
    if (!run_ || !bricks_ || !texts_) return "";
    const std::string level = texts_->levelText + " " + std::to_string(bricks_->GetCurrentLevel());
    // The daily walls belong to no stage.
    if (scene().store().GetInt("gwk_gameType") == GameTypes::kDaily)
        return texts_->gameType4Text + "  \u00b7  " + level;
    return texts_->stageText + " " + std::to_string(run_->currentStg) + "  \u00b7  " + level;
}

std::string RunInfo::ModeName() const {
    if (!texts_) return "";
    // The catalogue's second and third mode words are the endless and the random one.
    switch (scene().store().GetInt("gwk_gameType")) {
        case GameTypes::kStandard:
            return texts_->gameType1Text;
        case GameTypes::kRandom:
            return texts_->gameType3Text;
        case GameTypes::kEndless:
            return texts_->gameType2Text;
        case GameTypes::kDaily:
            return texts_->gameType4Text;
        default:
            return "";
    }
}

int RunInfo::Target() {
    int type = scene().store().GetInt("gwk_gameType");
    const int level = bricks_->GetCurrentLevel();
    if (type != targetType_ || level != targetLevel_) {
        targetType_ = type;
        targetLevel_ = level;
        target_ =
            type == GameTypes::kDaily
                ? EntryFor(scene(), run_->targetHitExtra, targetLevel_, kWho, "daily level", "targetHitExtra")
                : EntryFor(scene(), run_->targetHit, targetLevel_, kWho, "level", "targetHit");
    }
    return target_;
}

// The verdict follows the hit bar: cleared as the bar turns green, not cleared once it stopped
// short; bricks that fall later can still turn it, as they can the bar.
void RunInfo::WriteVerdict() {
    if (!verdict_) return;
    const PlayerManager& r = *run_;
    // With a target of 30, a bar that reaches 30 clears at once. A bar stopped at 22 reads as not
    // cleared until hitLast gets to 30; hitLast counts only after the animation has ended, so the
    // verdict does not run ahead of the bar.
    bool cleared = r.successDialogShowed && (r.hitImageAnimationActual >= r.hitTargetLast ||
                                             (r.nextLvlImageAnimationEnded && r.hitLast >= r.hitTargetLast));
    bool stoppedShort = r.successDialogShowed && r.nextLvlImageAnimationEnded && !cleared;
    // Until successDialogShowed is set, and while the bar is still short and moving, the text is
    // empty and the colour stays as it was.
    Show(verdict_, cleared ? texts_->levelClearedText : stoppedShort ? texts_->levelNotClearedText : "");
    if (cleared) verdict_->color = clearedColor;
    if (stoppedShort) verdict_->color = notClearedColor;
}

}  // namespace Graniteworks
