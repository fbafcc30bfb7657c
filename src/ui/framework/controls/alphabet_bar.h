#pragma once

#include "ui/framework/context.h"

#include <QDialogButtonBox>

namespace dolvex {

/// A button for each letter, which puts the selected table on the first key that begins with it.
class kzbotonesabc : public QDialogButtonBox {
public:
    explicit kzbotonesabc(Context& context);

    /// Without such a key the table goes to the one that follows. A table without an order stays.
    void busca(const QString& sLetra);

    QString indice; ///< The tag to seek by; empty for the order that the table has.

private:
    Context& m_context;
};

} // namespace dolvex
