/*
 * Checks element layout, transform building, inversion and the projection and camera conventions
 * of Matrix4x4. Transform results are compared with the same rotation, scale and offset applied
 * directly to vectors, so the two paths check each other. The projection tests fix view space as
 * looking down -z with clip depth from -1 to 1, while world forward is +z; the camera test shows
 * the z flip that joins the two.
 */
#include "engine/math/matrix4x4.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/math/math_test_helpers.h"

namespace engine {
namespace {

using test::Near;

// Inputs for one TRS matrix, kept separate so that the tests can also apply them without a matrix.
struct Transform {
  Vector3 position;
  Quaternion rotation;
  Vector3 scale;
};

// Covers the identity, a non-uniform scale, a mirrored x axis with its negative determinant, and a
// small uniform scale far from the origin.
const Transform kTransforms[] = {
    {{0, 0, 0}, Quaternion::identity, {1, 1, 1}},
    {{1, -2, 3}, Quaternion::Euler(30, 45, 60), {2, 0.5f, 3}},
    {{-10, 5, 0.25f}, Quaternion::AngleAxis(170, {1, 1, -1}), {-1, 1, 1}},
    {{100, 0, -50}, Quaternion::Euler(-80, 200, 10), {0.1f, 0.1f, 0.1f}},
};

TEST(Matrix4x4Test, ElementAccessIsColumnMajor) {
  Matrix4x4 m = Matrix4x4::identity;
  // Access is (row, column) and the flat index is row + 4 * column, so (0, 3) is element 12 and
  // (2, 1) is element 6.
  m(0, 3) = 7.0f;
  m(2, 1) = -4.0f;
  EXPECT_EQ(m.m03, 7.0f);
  EXPECT_EQ(m.m21, -4.0f);
  EXPECT_EQ(m[12], 7.0f);
  EXPECT_EQ(m[6], -4.0f);
  EXPECT_EQ(m(0, 3), 7.0f);
  EXPECT_TRUE(m.GetColumn(3).EqualsExact({7, 0, 0, 1}));
  EXPECT_TRUE(m.GetRow(0).EqualsExact({1, 0, 0, 7}));
  m.SetColumn(1, {1, 2, 3, 4});
  // The new column replaces the -4 stored at (2, 1) with 3, while the 1 on the diagonal stays.
  EXPECT_TRUE(m.GetRow(2).EqualsExact({0, 3, 1, 0}));
  m.SetRow(3, {9, 8, 7, 6});
  EXPECT_EQ(m.m31, 8.0f);
  // The edits above have made m asymmetric, so a transpose that did nothing would fail.
  const Matrix4x4 t = m.transpose();
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) EXPECT_EQ(t(r, c), m(c, r));
  }
}

TEST(Matrix4x4Test, TrsTimesInverseIsIdentity) {
  for (const auto& tr : kTransforms) {
    const Matrix4x4 m = Matrix4x4::TRS(tr.position, tr.rotation, tr.scale);
    EXPECT_TRUE(Near(m * m.inverse(), Matrix4x4::identity));
    EXPECT_TRUE(Near(m.inverse() * m, Matrix4x4::identity));
    // Rotation has determinant 1 and translation does not affect it, which leaves the product of
    // the scales; for the mirrored transform that is -1.
    EXPECT_NEAR(m.determinant(), tr.scale.x * tr.scale.y * tr.scale.z, 1e-4f);
  }
}

TEST(Matrix4x4Test, TrsAppliesScaleThenRotationThenTranslation) {
  const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {-3, 2, 5}};
  for (const auto& tr : kTransforms) {
    const Matrix4x4 m = Matrix4x4::TRS(tr.position, tr.rotation, tr.scale);
    EXPECT_TRUE(Near(m, Matrix4x4::Translate(tr.position) * Matrix4x4::Rotate(tr.rotation) *
                            Matrix4x4::Scale(tr.scale)));
    for (const auto& p : points) {
      const Vector3 expected = tr.rotation * Vector3::Scale(tr.scale, p) + tr.position;
      EXPECT_TRUE(Near(m.MultiplyPoint(p), expected));
      EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), expected));
      // Directions are scaled and rotated but not moved, so the position is left out of the
      // expected value.
      EXPECT_TRUE(Near(m.MultiplyVector(p), tr.rotation * Vector3::Scale(tr.scale, p)));
      EXPECT_TRUE(Near((m * Vector4(p.x, p.y, p.z, 1)).xyz(), expected));
    }
  }
}

TEST(Matrix4x4Test, GeneralInverse) {
  // Not affine: exercises the bottom row.
  Matrix4x4 m = Matrix4x4::Perspective(60, 1.5f, 0.3f, 100);
  EXPECT_TRUE(Near(m * m.inverse(), Matrix4x4::identity));
  m = Matrix4x4({2, 0, 1, 3}, {1, 1, 0, -1}, {0, 4, 1, 2}, {1, 0, 0, 5});
  EXPECT_TRUE(Near(m * m.inverse(), Matrix4x4::identity));
  EXPECT_TRUE(Near(m.inverse().inverse(), m));
  // Singular: two equal columns.
  const Matrix4x4 singular({1, 2, 3, 4}, {1, 2, 3, 4}, {0, 1, 0, 0}, {0, 0, 0, 1});
  EXPECT_EQ(singular.determinant(), 0.0f);
  // A singular matrix inverts to the zero matrix, and the zero tolerance requires that exactly.
  // Callers can recognise the case by it.
  EXPECT_TRUE(Near(singular.inverse(), Matrix4x4::zero, 0.0f));
}

TEST(Matrix4x4Test, PerspectiveMapsFrustumToClipCube) {
  const float fov = 60, aspect = 2, zNear = 0.5f, zFar = 50;
  const Matrix4x4 p = Matrix4x4::Perspective(fov, aspect, zNear, zFar);
  // Half the height of the view at distance 1, tan(30 degrees) or about 0.577. It is multiplied by
  // the distance to find the edge of the view there.
  const float halfH = std::tan(fov * 0.5f * Mathf::Deg2Rad);
  struct P {
    Vector3 view, clip;
  };
  // The far corner lies 100 times further off the axis than the near one, yet both must land on a
  // clip corner, which requires MultiplyPoint to divide by w.
  const P cases[] = {
      {{0, 0, -zNear}, {0, 0, -1}},
      {{0, 0, -zFar}, {0, 0, 1}},
      {{aspect * halfH * zNear, halfH * zNear, -zNear}, {1, 1, -1}},
      {{-aspect * halfH * zFar, -halfH * zFar, -zFar}, {-1, -1, 1}},
  };
  for (const auto& c : cases) EXPECT_TRUE(Near(p.MultiplyPoint(c.view), c.clip, 1e-4f));
}

TEST(Matrix4x4Test, OrthoMapsBoxToClipCube) {
  // The last two arguments are distances in front of the viewer, so near 1 and far 11 are the
  // planes z = -1 and z = -11.
  const Matrix4x4 o = Matrix4x4::Ortho(-4, 6, -1, 3, 1, 11);
  EXPECT_TRUE(Near(o.MultiplyPoint({-4, -1, -1}), {-1, -1, -1}));
  EXPECT_TRUE(Near(o.MultiplyPoint({6, 3, -11}), {1, 1, 1}));
  EXPECT_TRUE(Near(o.MultiplyPoint({1, 1, -6}), {0, 0, 0}));
}

TEST(Matrix4x4Test, CameraViewConventionPutsWhatIsAheadInsideClip) {
  // A camera at z = -10 facing +z (world forward) sees the origin in the middle of the screen.
  const Matrix4x4 cameraToWorld = Matrix4x4::TRS({0, 0, -10}, Quaternion::identity, Vector3::one);
  // The inverse puts the world origin at z = 10 in front of the camera, and the flip turns that
  // into -10, the side the projection looks at. Without the flip, objects ahead would count as
  // behind.
  const Matrix4x4 view = Matrix4x4::Scale({1, 1, -1}) * cameraToWorld.inverse();
  const Matrix4x4 proj = Matrix4x4::Perspective(60, 1, 1, 100);
  const Vector3 center = (proj * view).MultiplyPoint(Vector3::zero);
  EXPECT_NEAR(center.x, 0, 1e-5f);
  EXPECT_NEAR(center.y, 0, 1e-5f);
  EXPECT_GT(center.z, -1);
  EXPECT_LT(center.z, 1);
  // World right stays screen right.
  EXPECT_GT((proj * view).MultiplyPoint({1, 0, 0}).x, 0);
  // Behind the camera: w goes negative.
  EXPECT_LT((proj * view * Vector4(0, 0, -20, 1)).w, 0);
}

TEST(Matrix4x4Test, LookAtFacesTheTarget) {
  const Vector3 from(1, 2, 3);
  const Vector3 to(4, -2, 3);
  // The result places an object at the first point with its +z axis towards the second. It is not
  // a view matrix; that would need the inverse and the z flip.
  const Matrix4x4 m = Matrix4x4::LookAt(from, to, Vector3::up);
  EXPECT_TRUE(Near(m.MultiplyPoint3x4(Vector3::zero), from));
  EXPECT_TRUE(Near(m.MultiplyVector(Vector3::forward), (to - from).normalized()));
}

}  // namespace
}  // namespace engine
