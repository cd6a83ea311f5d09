#pragma once
// What the player needs to know about the attempt, in the current language: while aiming, in
// flight and through the finish its own canvas shows the mode, the stage and level, and the hits
// so far against the level's target; the result screen names the level and, once its hit bar has
// counted up, says whether it was cleared; the fail screen names the level too. It sits on that
// canvas (the gameplay canvas goes when the follow camera takes over), only reads the run, the
// level manager and the text catalogue, tells the platform whether an attempt is underway, and
// writes these texts:
//   "RunModeText", "RunLevelText", "RunHitsText"   on its canvas
//   "ResultLevelText", "ResultVerdictText"          on the result screen
//   "FailLevelText"                                 on the fail screen
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

class MenuTranslate;

namespace engine {
class Canvas;
class Text;
}  // namespace engine

namespace Graniteworks {

class BrickManager;
class PlayerManager;

class RunInfo : public engine::Component {
public:
    // Scene-set: the verdict's colours on the result panel.
    engine::Color clearedColor{0.16f, 0.62f, 0.3f, 1};
    engine::Color notClearedColor{0.86f, 0.26f, 0.3f, 1};

    void Start() override;
    void Update() override;

    // "STAGE 2 · LEVEL 14" in the current language ("DAILY CHALLENGE · LEVEL 3" for a daily wall);
    // the same line in play and on the results.
    std::string LevelLine() const;
    // The mode's name as the mode buttons show it; empty for a game type outside 1 to 4.
    std::string ModeName() const;

private:
    // From the set-up of an attempt until its result or fail screen opens.
    bool AttemptUnderway() const;
    // The hits that win the attempt's level, looked up again only when the level changes.
    int Target();
    void WriteVerdict();

    engine::Canvas* canvas_ = nullptr;
    PlayerManager* run_ = nullptr;
    BrickManager* bricks_ = nullptr;
    const MenuTranslate* texts_ = nullptr;
    engine::Text* mode_ = nullptr;
    engine::Text* level_ = nullptr;
    engine::Text* hits_ = nullptr;
    engine::Text* resultLevel_ = nullptr;
    engine::Text* verdict_ = nullptr;
    engine::Text* failLevel_ = nullptr;
    int targetType_ = -1, targetLevel_ = -1, target_ = 0;
};

}  // namespace Graniteworks
