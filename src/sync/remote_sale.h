#pragma once

#include "platform/tables/container.h"

/// The rows that a local sale becomes in the web CRM. The CRM relies on these columns, on their order and on
/// the form of their values.
namespace dolvex {

Assignments remoteHeader(const Row& sale, qint64 remoteCustomer);
/// Local amounts include tax and the CRM's do not. With \a chargeInPrice the line's charge becomes part of
/// its price, and its discount is given per unit.
Assignments remoteLine(const Row& line, qint64 ncot1, bool chargeInPrice);
Assignments remotePayment(const Row& payment, const Row& sale, qint64 ncot1);

} // namespace dolvex
