#include "library/random_keys.h"

namespace dolvex {
namespace {

constexpr QStringView keyCharacters = u"12345678ABCDEFGHIJKLMNPQRSTUVWXYZ";

QString randomText(int length, QStringView characters, Random& random)
{
    QString text;
    while (text.size() < length)
        text += characters[random.below(characters.size())];
    return text;
}

template <typename Draw>
auto freeKey(const Table& table, const QString& tag, const Draw& draw)
{
    const RowReader keys = table.reader().orderedBy(tag).filteredBy({});
    auto key = draw();
    while (keys.find(key))
        key = draw();
    return key;
}

} // namespace

qint64 GetRandomNIP(const Table& table, const QString& stagndx, Random& random)
{
    return freeKey(table, stagndx, [&] { return random.below(100'000'000'000'000); });
}

QString GetNewNIP(const Table& table, const QString& stagndx, const QString& sprefijo, Random& random)
{
    return freeKey(table, stagndx,
                   [&] { return (sprefijo + QString::number(random.below(100'001))).leftJustified(6, '0'); });
}

QString GetRandomString(int nlongitud, Random& random)
{
    return randomText(nlongitud, keyCharacters, random);
}

QString GeneraCadena(const Table& table, const QString& stagndx, int nlongitud, Random& random)
{
    return freeKey(table, stagndx, [&] { return randomText(nlongitud, keyCharacters.chopped(1), random); });
}

} // namespace dolvex
