#include "station/crm_reply.h"

namespace dolvex {
namespace {

qsizetype nthIndexOf(const QString& text, QChar mark, int count)
{
    qsizetype index = text.indexOf(mark);
    while (index >= 0 && --count > 0)
        index = text.indexOf(mark, index + 1);
    return index;
}

} // namespace

QString CampoDeRespuesta(const QString& reply, int position)
{
    const qsizetype colon = nthIndexOf(reply, ':', position);
    const qsizetype comma = nthIndexOf(reply, ',', position);
    return colon >= 0 && comma > colon ? reply.sliced(colon + 1, comma - colon - 1) : QString();
}

} // namespace dolvex
