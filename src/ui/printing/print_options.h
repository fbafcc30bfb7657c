#pragma once

#include "ui/framework/context.h"

/// The small menu from which documents and cheques are printed.
namespace dolvex {

/// Modal, and stays open under the form that it opens. It is the home of a station that only prints.
void tipoimp4(Context& context);
/// Its modeless twin, which closes before it opens a form.
void tipoimp3(Context& context);

} // namespace dolvex
