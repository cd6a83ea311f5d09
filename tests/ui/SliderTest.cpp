/*
 * Checks that a slider clamps its value to its range and shows the value's share of that range in
 * a fill image. One test goes through SetValue, the other writes the value directly and lets a
 * frame carry it to the image.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/SceneRunner.h"
#include "engine/ui/Slider.h"

using namespace engine;
using uitest::UiFixture;

TEST(Slider, ValueStaysInRangeAndShowsInTheFill) {
    struct Case {
        float min, max, set, value, fill;
    };
    // The fill is (value - min) / (max - min): 5 in [-10, 10] gives 15 / 20 = 0.75. The empty
    // range [5, 5] would divide by zero, so its fill is expected to be 0.
    const Case cases[] = {
        {0, 1, 0.25f, 0.25f, 0.25f},
        {0, 10, 2.5f, 2.5f, 0.25f},
        {0, 10, 12, 10, 1},
        {0, 10, -1, 0, 0},
        {5, 5, 7, 5, 0},
        {-10, 10, 5, 5, 0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << "] set " << c.set);
        UiFixture f;
        GameObject& canvas = f.AddCanvas("Canvas");
        auto& slider = f.AddImage("SliderActual", canvas, {0, 0}, {400, 40}).AddComponent<Slider>();
        slider.fillImage =
            f.AddImage("FillSliderActual", slider.gameObject(), {0, 0}, {400, 40}).GetComponent<Image>();
        slider.minValue = c.min;
        slider.maxValue = c.max;
        // The range has to be set first, since SetValue clamps against it.
        slider.SetValue(c.set);
        EXPECT_FLOAT_EQ(slider.value, c.value);
        EXPECT_FLOAT_EQ(slider.fillImage->fillAmount, c.fill);
    }
}

TEST(Slider, SceneValueShowsFromTheStartAndWithoutFillOnlyTheValueIsKept) {
    UiFixture f;
    GameObject& canvas = f.AddCanvas("Canvas");
    auto& shown = f.AddImage("SliderTarget", canvas, {0, 0}, {400, 40}).AddComponent<Slider>();
    shown.fillImage = f.AddImage("Fill", shown.gameObject(), {0, 0}, {400, 40}).GetComponent<Image>();
    // Written without SetValue, so the frame below has to bring the fill up to date.
    shown.value = 0.4f;
    auto& bare = canvas.AddComponent<Slider>();
    engine::SceneRunner(f.scene).Frame(1 / 60.0f);
    EXPECT_FLOAT_EQ(shown.fillImage->fillAmount, 0.4f);
    bare.SetValue(0.6f);
    EXPECT_FLOAT_EQ(bare.normalizedValue(), 0.6f);
}
