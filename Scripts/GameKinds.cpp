#include "GameKinds.h"

#include "AppReview.h"
#include "Dreifuoti.h"
#include "Leaderboard.h"
#include "LvlUnlockedAnim.h"
#include "MenuTranslate.h"
#include "ResourceManager.h"
#include "Rotate.h"
#include "Scale.h"
#include "engine/core/ComponentRegistry.h"

using engine::ComponentRegistry;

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
}
