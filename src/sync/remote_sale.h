#pragma once

#include "platform/tables/container.h"
#include "sales/till.h"

/// The rows that a local sale becomes in the web CRM. The CRM relies on these columns, on their order and on
/// the form of their values. The older till sends fewer of them.
namespace dolvex {

Assignments remoteHeader(const Row& sale, qint64 remoteCustomer, Till till);
/// The CRM's amounts are without tax. With \a chargeInPrice the line's charge becomes part of
/// its price, and its discount is given per unit.
Assignments remoteLine(const Row& line, qint64 ncot1, bool chargeInPrice, Till till);
Assignments remotePayment(const Row& payment, const Row& sale, qint64 ncot1, Till till);

} // namespace dolvex
