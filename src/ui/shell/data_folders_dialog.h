#pragma once

#include "ui/framework/context.h"

namespace dolvex {

/// Lets the user point the station at its folders, and opens the container \a sDataBase there: shared when
/// \a sComoConecta is "SHARED", else exclusively. Cancelling ends the program unless the container is found.
void conecta(Context& context, const QString& sDataBase, const QString& sComoConecta);

} // namespace dolvex
