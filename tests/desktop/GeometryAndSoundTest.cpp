#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/desktop/GlyphSet.h"
#include "engine/platform/desktop/MeshShapes.h"
#include "engine/platform/desktop/SoundSynth.h"

using namespace engine;

TEST(MeshShapes, EveryTriangleFacesOutAlongItsNormalsWithinItsRadius) {
    for (const std::string& name : MeshNames()) {
        std::optional<MeshData> mesh = MakeMesh(name);
        ASSERT_TRUE(mesh) << name;
        ASSERT_EQ(mesh->indices.size() % 3, 0u) << name;
        ASSERT_FALSE(mesh->indices.empty()) << name;
        for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
            ASSERT_LT(mesh->indices[i + 2], mesh->vertices.size()) << name;
            const MeshVertex& a = mesh->vertices[mesh->indices[i]];
            const MeshVertex& b = mesh->vertices[mesh->indices[i + 1]];
            const MeshVertex& c = mesh->vertices[mesh->indices[i + 2]];
            // The cross product points to the side from which the corners run anticlockwise. It
            // must agree with the summed vertex normals; a triangle wound the other way would give
            // a negative dot product.
            Vector3 face = Vector3::Cross(b.position - a.position, c.position - a.position);
            Vector3 normal = a.normal + b.normal + c.normal;
            EXPECT_GT(Vector3::Dot(face, normal), 0) << name << " triangle " << i / 3;
            EXPECT_NEAR(a.normal.magnitude(), 1, 1e-4) << name;
            EXPECT_LE(a.position.magnitude(), mesh->boundingRadius + 1e-6f) << name;
        }
    }
    // Half the diagonal of a box of side 1: three times 0.5 squared is 0.75, and its root is about
    // 0.866.
    EXPECT_NEAR(MakeMesh("box")->boundingRadius, std::sqrt(0.75f), 1e-5);
    EXPECT_NEAR(MakeMesh("sphere")->boundingRadius, 0.5f, 1e-5);
    EXPECT_FALSE(MakeMesh("teapot"));
}

// Add returns true only when the text brings characters the set did not have yet, which is why the
// second 壁 gives false.
TEST(GlyphSet, SplitsTheUsedCharactersBetweenTheThreeFonts) {
    GlyphSet glyphs;
    EXPECT_FALSE(glyphs.Add("Hello, Привет"));            // the basics are always there
    EXPECT_TRUE(glyphs.Add("壁を壊せ 벽 \xef\x80\x85"));  // kanji, kana, hangul, an icon
    EXPECT_FALSE(glyphs.Add("壁"));
    std::vector<std::uint16_t> cjk = glyphs.CjkRanges();
    EXPECT_EQ(cjk.back(), 0);
    std::size_t chars = 0;
    // Ranges are pairs of first and last character, both included, closed by a single 0. The loop
    // stops before that 0, and a lone character is a pair of equal values that counts as 1.
    for (std::size_t i = 0; i + 1 < cjk.size(); i += 2) chars += cjk[i + 1] - cjk[i] + 1u;
    EXPECT_EQ(chars, 5u);  // only the ones in use, never the whole block
    EXPECT_EQ(glyphs.IconRanges(), (std::vector<std::uint16_t>{0xF005, 0xF005, 0}));
    std::vector<std::uint16_t> latin = glyphs.LatinRanges();
    EXPECT_EQ(latin.front(), 0x20);
}

TEST(GlyphSet, DecodingSkipsMalformedBytes) {
    EXPECT_EQ(DecodeUtf8("a\xc3\xa9"), (std::vector<std::uint32_t>{'a', 0xE9}));
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // escape. The invalid byte and the sequence cut short at the end are both dropped.
    EXPECT_EQ(DecodeUtf8("\xff"
                         "b\xe3\x81"),
              (std::vector<std::uint32_t>{'b'}));
    EXPECT_EQ(DecodeUtf8("\xe3\x81\x82"), (std::vector<std::uint32_t>{0x3042}));
}

TEST(SoundSynth, MakesEveryGameSoundAudibleAndWithinRange) {
    const SoundClips clips = SynthesizeGameSounds(48000);
    for (const char* name : {"catapultLaunch", "bricksHit", "brickClack", "result", "buttonClick"}) {
        auto it = clips.find(name);
        ASSERT_NE(it, clips.end()) << name;
        float peak = 0;
        for (float s : it->second) {
            ASSERT_TRUE(std::isfinite(s)) << name;
            peak = std::max(peak, std::fabs(s));
        }
        EXPECT_GT(peak, 0.3f) << name;
        EXPECT_LE(peak, 1.0f) << name;
        EXPECT_NEAR(it->second.back(), 0, 1e-3) << name << " ends without a click";
    }
}

TEST(MeshShapes, EachEdgeComesOnceWithTheNormalsOfTheFacesThatMeetThere) {
    int folds = 0, flat = 0;
    for (const MeshEdge& e : MeshEdges(*MakeMesh("box"))) {
        // The dot product of the two face normals tells edges apart: 0 where a box's faces meet at
        // a right angle, 1 across a flat face. The length check keeps to sides of 1, leaving out
        // the diagonals of about 1.41.
        float turn = Vector3::Dot(e.normal1, e.normal2);
        folds += std::fabs(turn) < 1e-5f && std::fabs((e.b - e.a).magnitude() - 1) < 1e-5f;
        flat += turn > 0.9999f;
    }
    EXPECT_EQ(folds, 12) << "a corner is three vertices, an edge still one";
    EXPECT_EQ(flat, 6) << "the diagonals across the faces";
    std::vector<MeshEdge> plane = MeshEdges(*MakeMesh("plane"));
    int rim = 0;
    // An edge with only one face carries opposite normals, so their dot product is about -1.
    for (const MeshEdge& e : plane) rim += Vector3::Dot(e.normal1, e.normal2) < -0.99f;
    EXPECT_EQ(rim, 4) << "the open plane's rim always outlines it; its diagonal is flat";
    // Neighbouring faces may turn by at most about 25 degrees; an open edge would give about -1
    // and fail.
    for (const MeshEdge& e : MeshEdges(*MakeMesh("sphere")))
        ASSERT_GT(Vector3::Dot(e.normal1, e.normal2), 0.9f) << "no seam or pole left open on the ball";
}
