/*
 * The constructors differ only in the seed; below() draws from whichever generator results.
 */
#include "base/random.h"

namespace dolvex {

Random::Random()
    : m_generator(QRandomGenerator::securelySeeded())
{}

Random::Random(quint32 seed)
    : m_generator(seed)
{}

} // namespace dolvex
