// The relief meshes as data: the Kalman smoothing of a step, the person mesh's
// grid over a fixed picture and the terrain's tiles.
#include "screens/operations/DepthMeshCreate.h"
#include "screens/operations/FilterKalman.h"
#include "screens/operations/MeshTerrainCreate.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// A picture whose left half is black and right half white.
std::shared_ptr<engine::Texture2D> HalfWhite(int32_t w, int32_t h) {
    auto t = std::make_shared<engine::Texture2D>(w, h);
    t->name = "fixed";
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = w / 2; x < w; ++x) t->SetPixel(x, y, engine::Color::White());
    return t;
}

TEST(StaffAvatarFilter, AStepIsFollowedAtTheSteadyGainAndTheFirstMeasurementIsTaken) {
    FilterKalman f(5.0, 20.0);
    EXPECT_TRUE(std::isnan(f.lastMeasurement()));
    EXPECT_DOUBLE_EQ(f.filter(0.0), 0.0);
    EXPECT_DOUBLE_EQ(f.cov, 20.0);
    // The second measurement: P = 25, gain 25 / 45.
    EXPECT_NEAR(f.filter(9.0), 9.0 * 25.0 / 45.0, 1e-12);
    for (int i = 0; i < 200; ++i) f.filter(0.0);
    EXPECT_NEAR(f.lastMeasurement(), 0.0, 1e-9);
    // Steady variance c solves c^2 + 5c - 100 = 0, so the gain is (c + 5) / (c + 25).
    const double c = (-5.0 + std::sqrt(425.0)) / 2.0;
    const double K = (c + 5.0) / (c + 25.0);
    EXPECT_NEAR(f.cov, c, 1e-9);
    const double step = 50.0;
    EXPECT_NEAR(f.filter(step), K * step, 1e-9);
    EXPECT_NEAR(f.filter(step), step * (1.0 - (1.0 - K) * (1.0 - K)), 1e-9);
    for (int i = 0; i < 200; ++i) f.filter(step);
    EXPECT_NEAR(f.lastMeasurement(), step, 1e-6);
    // Control and factors: x = A x + B u before the update.
    FilterKalman g(0.0, 1.0, 2.0, 1.0, 1.0);
    g.filter(1.0);
    EXPECT_NEAR(g.filter(3.0, 1.0), 3.0, 1e-12);
}

class StaffAvatarMesh : public ::testing::Test {
protected:
    void SetUp() override { engine_ = std::make_unique<engine::Engine>(); }
    void TearDown() override { engine_.reset(); }
    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(StaffAvatarMesh, ThePersonMeshSamplesEverySixthPixelAndItsHeightsFollowTheFilteredStep) {
    engine::GameObject* go = engine::GameObject::Create("avatar");
    engine::GameObject* meshGo = engine::GameObject::Create("mesh");
    auto* d = go->AddComponent<DepthMeshCreate>();
    d->meshGO = meshGo;
    d->textureBase = HalfWhite(600, 900);
    d->textureDepth = HalfWhite(600, 900);
    d->CreateMesh();
    auto* mf = meshGo->GetComponent<engine::MeshFilter>();
    ASSERT_TRUE(mf && mf->mesh);
    const auto& m = *mf->mesh;
    ASSERT_EQ(m.vertices.size(), 100u * 150u);
    EXPECT_EQ(m.triangles.size(), 100u * 150u * 6u);
    // Two triangles per inner cell; the tail of the index array stays 0.
    const size_t filled = 99u * 149u * 6u;
    EXPECT_EQ(m.triangles[0], 0);
    EXPECT_EQ(m.triangles[1], 1);
    EXPECT_EQ(m.triangles[2], 100);
    EXPECT_EQ(m.triangles[5], 101);
    for (size_t i = filled; i < m.triangles.size(); ++i) ASSERT_EQ(m.triangles[i], 0) << i;
    // The grid spans the picture around the centre.
    EXPECT_FLOAT_EQ(m.vertices[0].x, -300.0f);
    EXPECT_FLOAT_EQ(m.vertices[0].y, -450.0f);
    EXPECT_FLOAT_EQ(m.vertices[1].x, -294.0f);
    EXPECT_FLOAT_EQ(m.vertices[100].y, -444.0f);
    EXPECT_FLOAT_EQ(m.uv[1].x, 0.01f);
    // Column j is sampled for every k before j + 1: along k of a black column the height
    // stays 0; the first white column (x = 300, j = 50) starts the step towards 50.
    FilterKalman ref(5.0, 20.0);
    for (int j = 0; j < 100; ++j)
        for (int k = 0; k < 150; ++k) {
            const double want = ref.filter(j >= 50 ? 50.0 : 0.0);
            ASSERT_NEAR(m.vertices[j + k * 100].z, want, 1e-3) << j << "," << k;
        }
    EXPECT_NEAR(m.vertices[50].z,
                50.0 * ((-5.0 + std::sqrt(425.0)) / 2.0 + 5.0) / ((-5.0 + std::sqrt(425.0)) / 2.0 + 25.0), 1e-3);
    EXPECT_FLOAT_EQ(meshGo->transform()->localPosition().z, 300.0f);
    EXPECT_NEAR(meshGo->transform()->localEulerAngles().y, 180.0f, 1e-3);
}

TEST_F(StaffAvatarMesh, MissingPicturesBuildNothing) {
    engine::GameObject* meshGo = engine::GameObject::Create("mesh");
    auto* d = engine::GameObject::Create("avatar")->AddComponent<DepthMeshCreate>();
    d->meshGO = meshGo;
    d->textureDepth = HalfWhite(60, 60);
    d->CreateMesh();
    EXPECT_EQ(meshGo->GetComponent<engine::MeshFilter>(), nullptr);
}

TEST_F(StaffAvatarMesh, TheTerrainTilesTheHeightPictureBy250Pixels) {
    // picture size -> tiles across, tiles up
    const struct { int w, h, nx, ny; } cases[] = {{1000, 750, 4, 3}, {249, 800, 0, 3}, {500, 200, 2, 0}};
    for (const auto& c : cases) {
        auto* t = engine::GameObject::Create("terrain")->AddComponent<MeshTerrainCreate>();
        t->textureGray = HalfWhite(c.w, c.h);
        t->textureGrass = HalfWhite(4, 4);
        t->CreateAvatar();
        EXPECT_TRUE(t->bCreate);
        ASSERT_EQ(t->meshList.size(), static_cast<size_t>(c.nx * c.ny)) << c.w << "x" << c.h;
        if (c.nx == 4) {
            auto* last = t->meshList.back().Get();
            EXPECT_EQ(last->name(), "meshX3Y2");
            const auto& m = *last->GetComponent<engine::MeshFilter>()->mesh;
            EXPECT_EQ(m.vertices.size(), 251u * 251u);
            EXPECT_FLOAT_EQ(m.vertices[0].x, 300.0f);
            EXPECT_FLOAT_EQ(m.vertices[0].y, 200.0f);
            EXPECT_NEAR(m.vertices[250].x, 300.0f + 110.0f * 250.0f / 251.0f, 1e-3);
            // A second call builds nothing more.
            t->CreateAvatar();
            EXPECT_EQ(t->meshList.size(), 12u);
        }
    }
}

}  // namespace
