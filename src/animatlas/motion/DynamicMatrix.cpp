/*
 * Stores a resizable matrix as rows of doubles and does the arithmetic colour matrices are built
 * from. The storage is optional, and operations on a matrix without it do nothing or report false.
 * Cell access goes through a bounds check that multiply depends on when sizes differ.
 */
#include "animatlas/motion/DynamicMatrix.h"

#include <algorithm>

namespace animatlas::motion {

// A size below 1 is ignored and leaves the present matrix as it was. Otherwise the old cells are
// replaced by zeros: create(3, 2) makes two rows of three.
void DynamicMatrix::create(int32_t width, int32_t height) {
    if (width < 1 || height < 1) return;
    m_width = width;
    m_height = height;
    m_matrix.emplace(static_cast<size_t>(height), std::vector<double>(static_cast<size_t>(width), 0.0));
}

double DynamicMatrix::getValue(int32_t row, int32_t col) const { return inside(row, col) ? (*m_matrix)[row][col] : 0.0; }

void DynamicMatrix::setValue(int32_t row, int32_t col, double value) {
    if (inside(row, col)) (*m_matrix)[row][col] = value;
}

void DynamicMatrix::loadIdentity() {
    if (!m_matrix) return;
    // A matrix that is not square gets ones where row and column agree and zeros elsewhere.
    for (int32_t r = 0; r < m_height; ++r)
        for (int32_t c = 0; c < m_width; ++c) (*m_matrix)[r][c] = r == c ? 1.0 : 0.0;
}

bool DynamicMatrix::multiplyNumber(double value) {
    if (!m_matrix) return false;
    for (auto& row : *m_matrix)
        for (double& v : row) v *= value;
    return true;
}

bool DynamicMatrix::add(const runtime::Ref<DynamicMatrix>& other) {
    // The sizes are compared before any cell changes, so a refused addition leaves this matrix
    // untouched.
    if (!m_matrix || !other || other->m_width != m_width || other->m_height != m_height) return false;
    for (int32_t r = 0; r < m_height; ++r)
        for (int32_t c = 0; c < m_width; ++c) (*m_matrix)[r][c] += other->getValue(r, c);
    return true;
}

bool DynamicMatrix::multiply(const runtime::Ref<DynamicMatrix>& other, int32_t order) {
    if (!m_matrix || !other) return false;
    int32_t w = other->m_width;
    int32_t h = order == MATRIX_ORDER_APPEND ? other->m_height : m_height;
    // The result is always square: other's width must equal other's height when appending, or this
    // matrix's height when prepending.
    if (w != h) return false;
    // Built apart from the operands, since each sum still reads cells of this matrix, and other
    // may be this very matrix.
    DynamicMatrix result(w, h);
    // With unequal sizes the sum may run past one operand's edge, where getValue supplies 0.
    int32_t depth = std::min(std::max(m_height, other->m_height), std::max(m_width, other->m_width));
    for (int32_t i = 0; i < h; ++i)
        for (int32_t j = 0; j < w; ++j) {
            double total = 0;
            for (int32_t k = 0; k < depth; ++k) total += getValue(i, k) * other->getValue(k, j);
            result.setValue(i, j, total);
        }
    destroy();
    // Sets m_width and m_height to the new size; the zeros it stores are then overwritten by the
    // result.
    create(w, h);
    m_matrix = result.m_matrix;
    return true;
}

}  // namespace animatlas::motion

LUMEN_CLASS(animatlas::motion::DynamicMatrix, "animatlas.motion.DynamicMatrix", void) {
    using animatlas::motion::DynamicMatrix;
    b.constructor<int32_t, int32_t>();
    b.var<&DynamicMatrix::m_width>("m_width");
    b.var<&DynamicMatrix::m_height>("m_height");
    b.var<&DynamicMatrix::m_matrix>("m_matrix");
    b.method<&DynamicMatrix::create>("create");
    b.method<&DynamicMatrix::destroy>("destroy");
    b.method<&DynamicMatrix::getWidth>("getWidth");
    b.method<&DynamicMatrix::getHeight>("getHeight");
    b.method<&DynamicMatrix::getValue>("getValue");
    b.method<&DynamicMatrix::setValue>("setValue");
    b.method<&DynamicMatrix::loadIdentity>("loadIdentity");
    b.method<&DynamicMatrix::loadZeros>("loadZeros");
    b.method<&DynamicMatrix::multiplyNumber>("multiplyNumber");
    b.method<&DynamicMatrix::add>("add");
    // A script that leaves out the order gets the prepend size check.
    b.method<&DynamicMatrix::multiply>("multiply", {DynamicMatrix::MATRIX_ORDER_PREPEND});
    b.staticVar<&DynamicMatrix::MATRIX_ORDER_PREPEND>("MATRIX_ORDER_PREPEND");
    b.staticVar<&DynamicMatrix::MATRIX_ORDER_APPEND>("MATRIX_ORDER_APPEND");
}
