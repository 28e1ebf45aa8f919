/*
 * Copies a matrix into four column arrays and back. Both directions treat the first index of m as
 * the column and the second as the row, so a round trip keeps every element in place; m[3][1], for
 * instance, travels through d[1].
 */
#include "Framework/Abstraction/SerializedMatrix4X4.h"

namespace Framework::Abstraction {

namespace {

std::array<float, 4> Column(const Engine::Core::Matrix4x4& matrix, int column) {
    return {matrix.m[column][0], matrix.m[column][1], matrix.m[column][2], matrix.m[column][3]};
}

void SetColumn(Engine::Core::Matrix4x4& matrix, int column, const std::array<float, 4>& values) {
    for (int row = 0; row < 4; ++row) matrix.m[column][row] = values[static_cast<size_t>(row)];
}

}  // namespace

SerializedMatrix4X4::SerializedMatrix4X4(const Engine::Core::Matrix4x4& matrix)
    : a(Column(matrix, 0)), b(Column(matrix, 1)), c(Column(matrix, 2)), d(Column(matrix, 3)) {}

Engine::Core::Matrix4x4 SerializedMatrix4X4::Deserialize() const {
    // The four calls below overwrite all sixteen elements, so the starting contents do not matter.
    Engine::Core::Matrix4x4 matrix;
    SetColumn(matrix, 0, a);
    SetColumn(matrix, 1, b);
    SetColumn(matrix, 2, c);
    SetColumn(matrix, 3, d);
    return matrix;
}

}  // namespace Framework::Abstraction
