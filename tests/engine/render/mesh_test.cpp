/*
 * Builds meshes from shapes written as content and checks their geometry from their faces: closed,
 * facing outward, of the right volume and in the right place. Wrong shapes must fail to load with
 * a message that names the cause and the line. The last test skips content and hands points and
 * indices straight to a mesh.
 */
#include "engine/render/mesh_renderer.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

using tests::IsNear;

class MeshTest : public tests::WorldTest {
protected:
    static std::string Holding(std::string_view shape)
    {
        // The shape stands on the third line of this text, which is where the errors have to
        // point.
        return fmt::format("MeshRenderer:\n  shapes:\n    - {}", shape);
    }

    const Mesh& MeshOf(std::string_view shape) { return *Build(Holding(shape)).Get<MeshRenderer>().GetMesh(); }
};

Vec3 AreaOf(const Mesh& mesh, const Mesh::Face& face)
{
    Polygon polygon;
    for (const Mesh::Corner& corner : mesh.CornersOf(face)) {
        polygon.push_back(corner.position);
    }
    // AreaVector gives twice the area, along the normal of the polygon.
    return AreaVector(polygon) / 2.0F;
}

// A face that is missing leaves the areas unbalanced, and one that looks inward takes from the volume.
TEST_F(MeshTest, SolidsAreClosedAndFaceOutward)
{
    // Sizes are full widths, so a cylinder of 2 has radius 1 and holds 3.14 * 2. Round shapes get
    // 96 sides to come within 0.02 of the true curve, and the half torus balances only if its two
    // ends are capped. The group makes 2 repeats, 3 around and 4 mirrored copies, 24 boxes in all,
    // counted even where they coincide.
    const std::pair<const char*, float> volumes[] = {
        {"{box: [1, 2, 3]}", 6},
        {"{box: 2, bevel: 0.1}", 7.886F},
        {"{box: 1, taper: 0}", 1 / 3.0F},
        {"{box: 1, lean: [2, 1], scale: [-1, 1, 1]}", 1},
        {"{wedge: [1, 2, 3]}", 3},
        {"{cylinder: 2, sides: 96}", 6.28F},
        {"{cone: 3, sides: 4}", 9},
        {"{ball: 2, sides: 96}", 4.18F},
        {"{dome: [2, 1, 2], sides: 96}", 2.09F},
        {"{lathe: [[1, 1], [1, 0]], sides: 96}", 3.14F},
        {"{torus: [2, 2], sides: 96, arc: 180}", 14.94F},
        {"{extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 2}", 6},
        {"{group: [{box: 1, at: [2, 0, 2], repeat: 2, step: [0, 3, 0]}], around: 3, mirror: xy}", 24},
    };
    for (const auto& [shape, expected] : volumes) {
        const Mesh& mesh = MeshOf(shape);
        Vec3 imbalance;
        float volume = 0;
        for (const Mesh::Face& face : mesh.Faces()) {
            imbalance += AreaOf(mesh, face);
            // Sums the pyramids between the origin and the faces. For the box of 1, 2, 3 the face
            // across x has area 6 and lies 0.5 out, so it gives 6 * 0.5 / 3 = 1, as do the other
            // five.
            volume += glm::dot(AreaOf(mesh, face), face.centre) / 3;
        }
        EXPECT_THAT(imbalance, IsNear(Vec3())) << shape;
        EXPECT_NEAR(volume, expected, 0.02F) << shape;
    }
}

TEST_F(MeshTest, ShapesGoWhereTheyArePut)
{
    // A shape put on a point has its base there: 1 plus half the height of 4 is 3. One given an
    // end but no start begins at the origin.
    EXPECT_THAT(MeshOf("{box: [1, 4, 1], on: [1, 1, 0]}").Bounds().centre, IsNear({1, 3, 0}));
    EXPECT_THAT(MeshOf("{box: 0.1, from: [1, 0, 0], to: [1, 0, 6]}").Bounds().centre, IsNear({1, 0, 3}));
    EXPECT_THAT(MeshOf("{box: 0.1, to: [0, -2, 0]}").Bounds().centre, IsNear({0, -1, 0}));
    EXPECT_THAT(MeshOf("{ring: [1, 2], arc: 90}").Faces().front().normal, IsNear(kUp));
}

TEST_F(MeshTest, AWrongShapeIsReportedAtItsLine)
{
    const std::pair<const char*, const char*> mistakes[] = {
        {"{cube: 1}", "is no shape"},        {"{box: 1, sides: 4}", "has no 'sides'"},
        {"{box: [1, 0, 1]}", "above 0"},     {"{ball: 1, sides: 2}", "from 3"},
        {"{box: 1, mirror: w}", "axes"},     {"{box: 1, color: stone}", "stone"},
        {"{lathe: [[1, 0]]}", "at least 2"}, {"{plane: 1, to: [0, 1, 0]}", "height"},
    };
    for (const auto& [shape, cause] : mistakes) {
        EXPECT_THAT(LoadErrorOf(Holding(shape)), testing::AllOf(testing::HasSubstr(":3:"), testing::HasSubstr(cause)));
    }
}

TEST_F(MeshTest, AMeshMadeAtRunTimeChecksItsIndices)
{
    const std::vector<Vec3> fan{{0, 0, 0}, {0, 0, 1}, {1, 0, 1}};
    Mesh mesh;
    // The second triangle names point 1 twice and so has no area; it must leave no face.
    mesh.SetTriangles(fan, std::vector{0, 1, 2, 0, 1, 1});
    ASSERT_EQ(mesh.Faces().size(), 1);
    EXPECT_THAT(mesh.Faces().front().normal, IsNear(kUp));
    // Three points allow the indices 0 to 2, and two indices make no whole triangle.
    EXPECT_THROW(mesh.SetTriangles(fan, std::vector{0, 1, 3}), Error);
    EXPECT_THROW(mesh.SetTriangles(fan, std::vector{0, 1}), Error);
}

} // namespace
} // namespace engine
