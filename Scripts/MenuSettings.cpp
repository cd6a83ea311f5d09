// The settings dialog: its title and screen line, the sound switch, the maker's pages and the
// language dialog over it.
#include "Controls.h"
#include "Menu.h"
#include "MenuDialogs.h"
#include "MenuLinks.h"
#include "MenuTranslate.h"
#include "ResourceManager.h"
#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/services/LinkOpener.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Text.h"

namespace Graniteworks {

using MenuDialogs::Internal;
using MenuDialogs::kWho;

// Opening the dialog fills in its title and screen line afresh, and the other buttons act from
// there. The sound switch flips a stored 0 or 1 and then changes the sprite to match. The page
// buttons look their address up through Links at the moment of the click and pass it to OpenLink,
// which the rate dialog uses as well. The language buttons differ only in the code they give to
// ChooseLanguage.
void Menu::OnMoreClick() {
    engine::Scene& s = scene();
    SwitchDialog(MenuDialogs::kSettings, &Controls::settingsDialogActive, true);
    if (auto* title = engine::RequireNamed<engine::Text>(s, "MoreGameTitle", "Text", kWho))
        title->text = s.application().productName + " v " + s.application().version;
    if (auto* resolution = engine::RequireNamed<engine::Text>(s, "TextResolution", "Text", kWho)) {
        const engine::Screen& screen = s.screen();
        resolution->text = std::to_string(screen.width()) + " x " + std::to_string(screen.height()) + " @ " +
                           std::to_string(screen.refreshRate()) + "Hz";
    }
}

void Menu::OnMoreBackClick() {
    SwitchDialog(MenuDialogs::kSettings, &Controls::settingsDialogActive, false);
}

// A stored value other than 0 or 1 leaves the switch alone.
void Menu::OnSoundClick() {
    engine::KeyValueStore& store = scene().store();
    int sound = store.GetInt("gwk_SoundEnabled");
    if (sound != 0 && sound != 1) return;
    store.SetInt("gwk_SoundEnabled", sound == 1 ? 0 : 1);
    if (auto* resources = Internal<ResourceManager>(scene(), "ResourceManager")) {
        // Here sound still holds the value from before the flip, so 1 means that the sound has
        // just been switched off.
        if (sound == 1)
            resources->ActivateSoundOffSprite();
        else
            resources->ActivateSoundOnSprite();
    }
}

MenuLinks Menu::Links() {
    // The file is loaded anew on each call. The fallback is filled by position, so the four fields
    // must keep the order in which MenuLinks declares them; all are strings, and a swapped pair
    // would still compile.
    return MenuLinks::Load(scene().application().assetsDir + "/links.json",
                           MenuLinks{fbLink, twitterLink, gPlusLink, marketURL}, scene().log());
}

// A missing opener and a refused address both end in an error line and a normal return. The caller
// is not told, so OnRateYesClick goes on to close its dialog either way.
void Menu::OpenLink(const std::string& url) {
    engine::LinkOpener* opener = scene().platform().links;
    if (!opener) {
        scene().log().LogError("Menu: no link opener on this platform; " + url + " not opened");
        return;
    }
    if (!opener->Open(url)) scene().log().LogError("Menu: the link opener refused " + url);
}

void Menu::OnFbClick() {
    OpenLink(Links().fbLink);
}
void Menu::OnTwitterClick() {
    OpenLink(Links().twitterLink);
}
void Menu::OnGooglePlusClick() {
    OpenLink(Links().gPlusLink);
}

void Menu::OnClickLanguage() {
    SwitchDialog(MenuDialogs::kLanguage, &Controls::languageDialogActive, true);
}
void Menu::OnClickCancelLanguage() {
    SwitchDialog(MenuDialogs::kLanguage, &Controls::languageDialogActive, false);
}

// The settings dialog underneath stays open.
void Menu::ChooseLanguage(const std::string& code) {
    // Without the translator the language stays as it was, but the dialog still closes.
    if (auto* texts = Internal<MenuTranslate>(scene(), "MenuTranslate")) texts->SetLanguage(code);
    OnClickCancelLanguage();
}

// The code is passed on as written, with no check in ChooseLanguage, so it has to be one that
// SetLanguage knows; the same holds for the handlers below.
void Menu::OnClickLanguageEN() {
    ChooseLanguage("en");
}
void Menu::OnClickLanguageRU() {
    ChooseLanguage("ru");
}
void Menu::OnClickLanguageES() {
    ChooseLanguage("es");
}
void Menu::OnClickLanguagePR() {
    ChooseLanguage("pr");
}
void Menu::OnClickLanguageDE() {
    ChooseLanguage("de");
}
void Menu::OnClickLanguageFR() {
    ChooseLanguage("fr");
}
void Menu::OnClickLanguageIT() {
    ChooseLanguage("it");
}
void Menu::OnClickLanguageKR() {
    ChooseLanguage("kr");
}
void Menu::OnClickLanguageJP() {
    ChooseLanguage("jp");
}

}  // namespace Graniteworks
