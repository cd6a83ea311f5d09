#include "GameKinds.h"

#include "AppReview.h"
#include "Brick.h"
#include "BrickManager.h"
#include "Controls.h"
#include "Dreifuoti.h"
#include "Finger.h"
#include "FinishZone.h"
#include "Leaderboard.h"
#include "LvlUnlockedAnim.h"
#include "Menu.h"
#include "MenuTranslate.h"
#include "PlayerManager.h"
#include "ResourceManager.h"
#include "Rotate.h"
#include "Scale.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/world/Camera.h"

using engine::ComponentRegistry;

namespace {
// Every brick records its rest pose before the level manager resets the first wall; the start-up
// (at the default order) fills the store and tags the ball in play before the level manager reads
// the game type and the run manager looks the ball up.
constexpr int kBricksStart = -1;
constexpr int kLevelManagerStarts = 1;
constexpr int kRunManagerStarts = 2;
}  // namespace

void RegisterGameKinds(ComponentRegistry& r) {
    using Graniteworks::ResourceManager;
    r.Register<ResourceManager>("ResourceManager")
        .Field("soundOn", &ResourceManager::soundOn)
        .Field("soundOff", &ResourceManager::soundOff);
    r.Register<MenuTranslate>("MenuTranslate");
    r.Register<Leaderboard>("Leaderboard")
        .Field("leaderboardId", &Leaderboard::leaderboardId)
        .Field("debugingIsOn", &Leaderboard::debugingIsOn);
    r.Register<AppReview>("AppReview");
    r.Register<Rotate>("Rotate").Field("rotateSpeed", &Rotate::rotateSpeed).Field("axis", &Rotate::axis);
    r.Register<Scale>("Scale").Field("scaleGreitis", &Scale::scaleGreitis);
    r.Register<Dreifuoti>("Dreifuoti")
        .Field("dreifavimoGreitis", &Dreifuoti::dreifavimoGreitis)
        .Field("dreifavimoDiapazonas", &Dreifuoti::dreifavimoDiapazonas)
        .Field("dreifavimoKryptis", &Dreifuoti::dreifavimoKryptis);
    r.Register<LvlUnlockedAnim>("LvlUnlockedAnim");

    using namespace Graniteworks;
    r.Register<Brick>("Brick").StartOrder(kBricksStart);
    r.Register<BrickManager>("BrickManager")
        .Field("pirkimas", &BrickManager::pirkimas)
        .Field("pirkimas_neapibreztas", &BrickManager::pirkimas_neapibreztas)
        .StartOrder(kLevelManagerStarts);
    r.Register<FinishZone>("FinishZone");
    r.Register<PlayerManager>("PlayerManager")
        .Field("mainCamera", &PlayerManager::mainCamera)
        .Field("initCamera", &PlayerManager::initCamera)
        .Field("finishCamera", &PlayerManager::finishCamera)
        .Field("chooseCamera", &PlayerManager::chooseCamera)
        .Field("sucessCanvas", &PlayerManager::sucessCanvas)
        .Field("failCanvas", &PlayerManager::failCanvas)
        .Field("gameplayCanvas", &PlayerManager::gameplayCanvas)
        .Field("property1", &PlayerManager::property1)
        .Field("property2", &PlayerManager::property2)
        .Field("property3", &PlayerManager::property3)
        .Field("property4", &PlayerManager::property4)
        .Field("property5", &PlayerManager::property5)
        .Field("property6", &PlayerManager::property6)
        .Field("property7", &PlayerManager::property7)
        .Field("property8", &PlayerManager::property8)
        .Field("property9", &PlayerManager::property9)
        .Field("property10", &PlayerManager::property10)
        .Field("sizePropertyImage", &PlayerManager::sizePropertyImage)
        .Field("revwardedVideoSprite", &PlayerManager::revwardedVideoSprite)
        .Field("disabledVideoSprite", &PlayerManager::disabledVideoSprite)
        .StartOrder(kRunManagerStarts);
    r.Register<Controls>("Controls").Field("bannerArea", &Controls::bannerArea);
    r.Register<Finger>("Finger");
    r.Register<Menu>("Menu");
    r.Handler("Menu", "CheckBallsLocked", &Menu::CheckBallsLocked);
    r.Handler("Menu", "HideSuccessButtons", &Menu::HideSuccessButtons);
    r.Handler("Menu", "HideClaimButtons", &Menu::HideClaimButtons);
    r.Handler("Menu", "ShowSkipLvlDialog", &Menu::ShowSkipLvlDialog);
}
