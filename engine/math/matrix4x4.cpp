/*
 * Builds transforms and projections and does the matrix algebra on them. Vectors are columns
 * multiplied from the right, so translation sits in the last column and a * b applies b first.
 * Elements are named by row, then column. Most builders write only the entries that matter and
 * need a default-constructed matrix to be all zeros. Determinant and inverse work from one shared
 * set of 2x2 minors.
 */
#include "engine/math/matrix4x4.h"

#include <cmath>

namespace engine {

void Matrix4x4::SetColumn(int col, const Vector4& v) {
  (*this)(0, col) = v.x;
  (*this)(1, col) = v.y;
  (*this)(2, col) = v.z;
  (*this)(3, col) = v.w;
}

void Matrix4x4::SetRow(int row, const Vector4& v) {
  (*this)(row, 0) = v.x;
  (*this)(row, 1) = v.y;
  (*this)(row, 2) = v.z;
  (*this)(row, 3) = v.w;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& s) {
  Matrix4x4 m;
  m.m00 = s.x;
  m.m11 = s.y;
  m.m22 = s.z;
  m.m33 = 1.0f;
  return m;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& t) {
  Matrix4x4 m = identity;
  m.m03 = t.x;
  m.m13 = t.y;
  m.m23 = t.z;
  return m;
}

// Expects a unit quaternion; other lengths do not give a pure rotation. For 90 degrees about z, z
// and w are both about 0.7071, so zz and wz are 0.5, m00 is 0 and m10 is 1: the x axis turns onto
// y.
Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
  const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  Matrix4x4 m;
  m.m00 = 1.0f - 2.0f * (yy + zz);
  m.m10 = 2.0f * (xy + wz);
  m.m20 = 2.0f * (xz - wy);
  m.m01 = 2.0f * (xy - wz);
  m.m11 = 1.0f - 2.0f * (xx + zz);
  m.m21 = 2.0f * (yz + wx);
  m.m02 = 2.0f * (xz + wy);
  m.m12 = 2.0f * (yz - wx);
  m.m22 = 1.0f - 2.0f * (xx + yy);
  m.m33 = 1.0f;
  return m;
}

// Equals Translate * Rotate * Scale without the two full products. Scaling the columns of the
// rotation stretches along the local axes, so scale acts first, then rotation, then position.
Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation,
                         const Vector3& scale) {
  Matrix4x4 m = Rotate(rotation);
  m.SetColumn(0, m.GetColumn(0) * scale.x);
  m.SetColumn(1, m.GetColumn(1) * scale.y);
  m.SetColumn(2, m.GetColumn(2) * scale.z);
  m.m03 = position.x;
  m.m13 = position.y;
  m.m23 = position.z;
  return m;
}

// Places an object at from, mapping its local origin there. A view matrix is the inverse of such a
// placement.
Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
  return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one);
}

// For a camera looking down negative z, with fovDeg as the vertical angle. Depth maps to -1 at the
// near plane and 1 at the far one: with planes 1 and 3, m22 is -2 and m23 is -3, so z = -3 gives
// 3, divided by a w of 3. The planes must differ, and zNear must be above 0.
Matrix4x4 Matrix4x4::Perspective(float fovDeg, float aspect, float zNear, float zFar) {
  const float f = 1.0f / std::tan(fovDeg * Mathf::Deg2Rad * 0.5f);
  const float depth = zNear - zFar;
  Matrix4x4 m;
  m.m00 = f / aspect;
  m.m11 = f;
  m.m22 = (zFar + zNear) / depth;
  m.m23 = 2.0f * zFar * zNear / depth;
  // Copies -z into w, which makes the later division shrink distant points.
  m.m32 = -1.0f;
  return m;
}

// Maps the box to [-1, 1] on each axis with w left at 1. For left 0 and right 4, m00 is 0.5 and
// m03 is -1, so x = 4 lands on 1. Each pair of opposite planes must differ, or the divisions break
// down.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) {
  Matrix4x4 m;
  m.m00 = 2.0f / (right - left);
  m.m11 = 2.0f / (top - bottom);
  m.m22 = -2.0f / (zFar - zNear);
  m.m03 = -(right + left) / (right - left);
  m.m13 = -(top + bottom) / (top - bottom);
  m.m23 = -(zFar + zNear) / (zFar - zNear);
  m.m33 = 1.0f;
  return m;
}

namespace {

// 2x2 minors of the lower two rows and upper two rows, shared by determinant and inverse.
struct Minors {
  // The s values come from rows 0 and 1, the c values from rows 2 and 3. In both sets the suffixes
  // 0 to 5 stand for the column pairs 01, 02, 03, 12, 13 and 23.
  float s0, s1, s2, s3, s4, s5;
  float c0, c1, c2, c3, c4, c5;
};

Minors ComputeMinors(const Matrix4x4& m) {
  Minors n;
  n.s0 = m.m00 * m.m11 - m.m10 * m.m01;
  n.s1 = m.m00 * m.m12 - m.m10 * m.m02;
  n.s2 = m.m00 * m.m13 - m.m10 * m.m03;
  n.s3 = m.m01 * m.m12 - m.m11 * m.m02;
  n.s4 = m.m01 * m.m13 - m.m11 * m.m03;
  n.s5 = m.m02 * m.m13 - m.m12 * m.m03;
  n.c5 = m.m22 * m.m33 - m.m32 * m.m23;
  n.c4 = m.m21 * m.m33 - m.m31 * m.m23;
  n.c3 = m.m21 * m.m32 - m.m31 * m.m22;
  n.c2 = m.m20 * m.m33 - m.m30 * m.m23;
  n.c1 = m.m20 * m.m32 - m.m30 * m.m22;
  n.c0 = m.m20 * m.m31 - m.m30 * m.m21;
  return n;
}

float Determinant(const Minors& n) {
  // Laplace expansion over the upper two rows: each upper minor meets the lower minor of the two
  // remaining columns, so the suffixes in a product add up to 5.
  return n.s0 * n.c5 - n.s1 * n.c4 + n.s2 * n.c3 + n.s3 * n.c2 - n.s4 * n.c1 + n.s5 * n.c0;
}

}  // namespace

float Matrix4x4::determinant() const { return Determinant(ComputeMinors(*this)); }

Matrix4x4 Matrix4x4::inverse() const {
  const Minors n = ComputeMinors(*this);
  const float det = Determinant(n);
  // A singular matrix, or one whose determinant overflows or is NaN, gives the zero matrix, which
  // callers can test for.
  if (det == 0.0f || !std::isfinite(det)) return zero;
  const float s = 1.0f / det;
  Matrix4x4 r;
  // The adjugate divided by the determinant. Columns 0 and 1 of the result use the lower minors,
  // columns 2 and 3 the upper ones. For a scale of (2, 1, 1), m11 * c5 is 1 and the determinant 2,
  // so m00 becomes 0.5.
  r.m00 = (m11 * n.c5 - m12 * n.c4 + m13 * n.c3) * s;
  r.m01 = (-m01 * n.c5 + m02 * n.c4 - m03 * n.c3) * s;
  r.m02 = (m31 * n.s5 - m32 * n.s4 + m33 * n.s3) * s;
  r.m03 = (-m21 * n.s5 + m22 * n.s4 - m23 * n.s3) * s;
  r.m10 = (-m10 * n.c5 + m12 * n.c2 - m13 * n.c1) * s;
  r.m11 = (m00 * n.c5 - m02 * n.c2 + m03 * n.c1) * s;
  r.m12 = (-m30 * n.s5 + m32 * n.s2 - m33 * n.s1) * s;
  r.m13 = (m20 * n.s5 - m22 * n.s2 + m23 * n.s1) * s;
  r.m20 = (m10 * n.c4 - m11 * n.c2 + m13 * n.c0) * s;
  r.m21 = (-m00 * n.c4 + m01 * n.c2 - m03 * n.c0) * s;
  r.m22 = (m30 * n.s4 - m31 * n.s2 + m33 * n.s0) * s;
  r.m23 = (-m20 * n.s4 + m21 * n.s2 - m23 * n.s0) * s;
  r.m30 = (-m10 * n.c3 + m11 * n.c1 - m12 * n.c0) * s;
  r.m31 = (m00 * n.c3 - m01 * n.c1 + m02 * n.c0) * s;
  r.m32 = (-m30 * n.s3 + m31 * n.s1 - m32 * n.s0) * s;
  r.m33 = (m20 * n.s3 - m21 * n.s1 + m22 * n.s0) * s;
  return r;
}

Matrix4x4 Matrix4x4::transpose() const {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row) r.SetColumn(row, GetRow(row));
  return r;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
  // The w of 1 lets translation take effect. The division is needed for projections; for affine
  // matrices w stays 1.
  const Vector4 v = *this * Vector4(p.x, p.y, p.z, 1.0f);
  return Vector3(v.x, v.y, v.z) / v.w;
}

// For directions: translation and the bottom row are left out. Surface normals under uneven scale
// need the inverse transpose instead.
Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
  return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
          m20 * v.x + m21 * v.y + m22 * v.z};
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 r;
  // Each column of the product is a applied to the matching column of b.
  for (int col = 0; col < 4; ++col) r.SetColumn(col, a * b.GetColumn(col));
  return r;
}

Vector4 operator*(const Matrix4x4& m, const Vector4& v) {
  return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w,
          m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
          m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w,
          m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
  for (int col = 0; col < 4; ++col) {
    // Uses the comparison of Vector4, so any tolerance is the one defined there.
    if (a.GetColumn(col) != b.GetColumn(col)) return false;
  }
  return true;
}

}  // namespace engine
