#pragma once
#include <optional>
#include <vector>

#include "runtime/ClassBuilder.h"

namespace animatlas::motion {

// A matrix of any size, indexed [row][column], for building colour matrices. Reads outside
// it give 0 and writes outside it do nothing.
class DynamicMatrix : public runtime::Object {
    LUMEN_OBJECT(DynamicMatrix)

    static constexpr int32_t MATRIX_ORDER_PREPEND = 0;
    static constexpr int32_t MATRIX_ORDER_APPEND = 1;

    DynamicMatrix(int32_t width, int32_t height) { create(width, height); }

    int32_t m_width = 0;
    int32_t m_height = 0;
    std::optional<std::vector<std::vector<double>>> m_matrix;  // rows; none before create and after destroy

    void create(int32_t width, int32_t height);
    void destroy() { m_matrix.reset(); }
    int32_t getWidth() const { return m_width; }
    int32_t getHeight() const { return m_height; }
    double getValue(int32_t row, int32_t col) const;
    void setValue(int32_t row, int32_t col, double value);
    void loadIdentity();
    void loadZeros() { multiplyNumber(0); }
    bool multiplyNumber(double value);
    bool add(const runtime::Ref<DynamicMatrix>& other);
    // Becomes this × other; the order only picks which sizes must agree.
    bool multiply(const runtime::Ref<DynamicMatrix>& other, int32_t order = MATRIX_ORDER_PREPEND);

private:
    bool inside(int32_t row, int32_t col) const { return m_matrix && row >= 0 && row < m_height && col >= 0 && col < m_width; }
};

}  // namespace animatlas::motion
