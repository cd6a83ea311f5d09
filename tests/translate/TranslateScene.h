/*
 * Builds the scene the language tests share. The members set up the scene and the translator
 * first, then the constructor adds one text object for each name it is given, so a test picks its
 * gaps by the list it passes. It does not begin the scene: a test of start-up fills the store and
 * then runs SceneRunner itself. Afterwards Current, Shown, Errors and the store tell what a switch
 * did.
 */
#pragma once
// A small game scene for the text catalogue: MenuTranslate on "Internal" beside the text objects
// it rewrites, an in-memory store and a log to read back.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "MenuTranslate.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "engine/physics/MakePhysicsWorld.h"
#include "engine/storage/MemoryStore.h"
#include "engine/ui/Text.h"

// Every game scene has these.
inline constexpr std::string_view kRequiredLabelNames[] = {
    "ExitText",         "RateText",           "LoginText",         "TextNoInternet",
    "WheelSpinText",    "NotEnoughtBallText", "LockedBallText",    "AdWarningText",
    "NewLvlUnlockText", "FailText",           "TextTypeStandard",  "TextTypeRandom",
    "TextTypeEndless",  "TextTypeDaily",      "NewStageType3Text", "SizeText",
};

// Only scenes with the age and consent dialog and the wheel's video offer have these.
inline constexpr std::string_view kOptionalLabelNames[] = {
    "AgeQuestion",        "ConfirmText",        "PlaceholderYear",  "TextInvalidYear", "EuConsentQuestion1",
    "EuConsentQuestion2", "EuConsentQuestion3", "EuConsentYesText", "EuConsentNoText", "WatchAdText",
};

inline std::vector<std::string_view> RequiredLabelNames() {
    return {std::begin(kRequiredLabelNames), std::end(kRequiredLabelNames)};
}

// Required names come first, then the optional ones; the views point at string literals and stay
// valid for the whole run.
inline std::vector<std::string_view> AllLabelNames() {
    std::vector<std::string_view> all = RequiredLabelNames();
    all.insert(all.end(), std::begin(kOptionalLabelNames), std::end(kOptionalLabelNames));
    return all;
}

class TranslateScene {
public:
    explicit TranslateScene(const std::vector<std::string_view>& labels) {
        for (std::string_view name : labels)
            scene.CreateObject(std::string(name)).AddComponent<engine::Text>();
    }

    // The text a label object shows now.
    std::string Shown(std::string_view label) const {
        engine::GameObject* object = scene.Find(std::string(label));
        engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
        // A missing object or component fails the running test without stopping it, and the caller
        // goes on with an empty string.
        if (!text) ADD_FAILURE() << "no text object " << label;
        return text ? text->text : std::string();
    }

    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const engine::LogLine& line : log.lines())
            if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
        return errors;
    }

    const MenuTranslateTexts& Current() const { return translate; }

    // The order of these members matters: the scene is handed the registry and the addresses of
    // log and store, so they are built before it and destroyed after it. The translator comes last
    // because AddTranslate creates its object in the scene.
    engine::ComponentRegistry registry;
    engine::MemoryStore store;
    engine::DebugLog log;
    engine::Scene scene{registry, engine::Platform{.log = &log, .store = &store}, engine::MakePhysicsWorld};
    MenuTranslate& translate = AddTranslate();

private:
    MenuTranslate& AddTranslate() {
        engine::GameObject& internal = scene.CreateObject("Internal");
        internal.SetTag("Internal");
        return internal.AddComponent<MenuTranslate>();
    }
};
