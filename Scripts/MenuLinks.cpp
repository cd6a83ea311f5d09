/*
 * Copies the fallback links, then gives the config reader a pointer to each field of the copy, so
 * any field left unwritten keeps its fallback.
 */
#include "MenuLinks.h"

#include "ConfigStrings.h"

MenuLinks MenuLinks::Load(const std::string& path, const MenuLinks& fallback, engine::DebugLog& log) {
    MenuLinks links = fallback;
    ReadConfigStrings(path, "",
                      {{"fbLink", &links.fbLink},
                       {"twitterLink", &links.twitterLink},
                       {"gPlusLink", &links.gPlusLink},
                       {"marketURL", &links.marketURL}},
                      log, "Menu");
    return links;
}
