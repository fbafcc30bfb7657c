#include "library/scrambler.h"

#include <array>

namespace dolvex {
namespace {

// Stored values depend on these two: they can never change.
constexpr quint32 firstStart = 46'507;
constexpr quint32 secondStart = 27'733;

QByteArray scrambled(QByteArray text, const QByteArray& key)
{
    std::array<quint8, 7> working{};
    std::ranges::copy(key.left(working.size()), working.begin());
    quint32 a = firstStart + working[1];
    quint32 b = secondStart - working[5];

    size_t position = 0;
    for (char& byte : text) {
        quint8& keyByte = working[++position % working.size()];
        keyByte ^= static_cast<quint8>(b);
        byte = static_cast<char>(byte ^ keyByte ^ a);
        a >>= 1;
        if (a & 1)
            b <<= 1;
    }
    return text;
}

} // namespace

QByteArray crypt(const QByteArray& pctmpval, const ScramblerKeys& keys)
{
    return scrambled(pctmpval, keys.crypt);
}

QByteArray cryptnew(const QByteArray& pctmpval, const ScramblerKeys& keys)
{
    return scrambled(pctmpval, keys.cryptnew);
}

QByteArray crypt2008(const QByteArray& pctmpval, const ScramblerKeys& keys)
{
    return scrambled(pctmpval, keys.crypt2008);
}

} // namespace dolvex
