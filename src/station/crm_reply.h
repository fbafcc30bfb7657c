#pragma once

#include <QString>

namespace dolvex {

/// The web CRM's endpoints answer "key:value," pairs, which are taken by their position, from 1. This is what
/// stands between that field's ":" and its ","; empty when either is missing.
QString CampoDeRespuesta(const QString& reply, int position);

} // namespace dolvex
