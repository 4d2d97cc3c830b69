#pragma once

#include <cassert>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace engine {

// 4x4 matrix for column vectors (v' = M * v), stored column-major: mRC is row R, column C,
// and the fields are laid out column by column. Translation lives in m03, m13, m23.
//
// Projection convention (Perspective, Ortho): view space looks down -z with y up, and clip
// space is the cube [-1, 1]^3 after the divide, near plane at z = -1. World space is
// left-handed and a camera looks down its +z, so a camera's view matrix is
//   Matrix4x4::Scale({1, 1, -1}) * cameraToWorld.inverse()
// where cameraToWorld is the camera's TRS without scale.
struct Matrix4x4 {
  float m00 = 0.0f, m10 = 0.0f, m20 = 0.0f, m30 = 0.0f;
  float m01 = 0.0f, m11 = 0.0f, m21 = 0.0f, m31 = 0.0f;
  float m02 = 0.0f, m12 = 0.0f, m22 = 0.0f, m32 = 0.0f;
  float m03 = 0.0f, m13 = 0.0f, m23 = 0.0f, m33 = 0.0f;

  static const Matrix4x4 zero;
  static const Matrix4x4 identity;

  constexpr Matrix4x4() = default;
  // Columns, each (row0, row1, row2, row3).
  constexpr Matrix4x4(const Vector4& c0, const Vector4& c1, const Vector4& c2, const Vector4& c3)
      : m00(c0.x),
        m10(c0.y),
        m20(c0.z),
        m30(c0.w),
        m01(c1.x),
        m11(c1.y),
        m21(c1.z),
        m31(c1.w),
        m02(c2.x),
        m12(c2.y),
        m22(c2.z),
        m32(c2.w),
        m03(c3.x),
        m13(c3.y),
        m23(c3.z),
        m33(c3.w) {}

  float operator()(int row, int col) const { return this->*Element(row, col); }
  float& operator()(int row, int col) { return this->*Element(row, col); }
  // Column-major index: index = col * 4 + row.
  float operator[](int index) const { return (*this)(index & 3, index >> 2); }
  float& operator[](int index) { return (*this)(index & 3, index >> 2); }

  Vector4 GetColumn(int col) const {
    return {(*this)(0, col), (*this)(1, col), (*this)(2, col), (*this)(3, col)};
  }
  Vector4 GetRow(int row) const {
    return {(*this)(row, 0), (*this)(row, 1), (*this)(row, 2), (*this)(row, 3)};
  }
  void SetColumn(int col, const Vector4& v);
  void SetRow(int row, const Vector4& v);

  static Matrix4x4 Scale(const Vector3& s);
  static Matrix4x4 Translate(const Vector3& t);
  static Matrix4x4 Rotate(const Quaternion& q);
  // Scales, then rotates, then translates.
  static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
  // Placement (object-to-world) of something at `from` facing `to`; not a view matrix.
  static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up);
  // fov is the vertical field of view in degrees; see the convention above.
  static Matrix4x4 Perspective(float fovDeg, float aspect, float zNear, float zFar);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

  float determinant() const;
  // A singular matrix gives zero.
  Matrix4x4 inverse() const;
  Matrix4x4 transpose() const;

  // Full transform with the perspective divide.
  Vector3 MultiplyPoint(const Vector3& p) const;
  // Affine transform, ignoring the bottom row; faster when no projection is involved.
  // Inline: meshes run it for every vertex.
  Vector3 MultiplyPoint3x4(const Vector3& p) const {
    return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
            m20 * p.x + m21 * p.y + m22 * p.z + m23};
  }
  // Direction: rotation and scale only.
  Vector3 MultiplyVector(const Vector3& v) const;

  friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
  friend Vector4 operator*(const Matrix4x4& m, const Vector4& v);
  friend bool operator==(const Matrix4x4& a, const Matrix4x4& b);
  friend bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

 private:
  using Field = float Matrix4x4::*;
  static Field Element(int row, int col) {
    assert(row >= 0 && row < 4 && col >= 0 && col < 4);
    static constexpr Field kFields[16] = {
        &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30,
        &Matrix4x4::m01, &Matrix4x4::m11, &Matrix4x4::m21, &Matrix4x4::m31,
        &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
        &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33};
    return kFields[(col & 3) * 4 + (row & 3)];
  }
};

inline constexpr Matrix4x4 Matrix4x4::zero{};
inline constexpr Matrix4x4 Matrix4x4::identity{{1.0f, 0.0f, 0.0f, 0.0f},
                                               {0.0f, 1.0f, 0.0f, 0.0f},
                                               {0.0f, 0.0f, 1.0f, 0.0f},
                                               {0.0f, 0.0f, 0.0f, 1.0f}};

}  // namespace engine
