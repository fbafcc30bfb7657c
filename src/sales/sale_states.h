#pragma once

#include "platform/tables/container.h"

/// Where each sale of `cot1` stands on its way from the first scan to the web CRM.
namespace dolvex {

enum class SaleState {
    Open,          ///< Lines, customer and payment can be changed.
    SplitAccepted, ///< The payment split adds up; only access level 1 can still change the sale.
    Pending,       ///< Closed, with its payment rows written, and waiting for the upload.
    Uploaded,
};

SaleState stateOf(const Row& sale);
/// The number that people know a sale by: the web CRM's once it has one, else the local one.
qint64 shownNumber(const Row& sale);

/// Neither of these two depends on how many sales the station has uploaded before.
qint64 countPendingSales(Container& fendro);
/// The local numbers of the pending sales whose total is above 0, in the order in which they go up.
std::vector<qint64> salesToUpload(Container& fendro);

/// Deletes the headers of the sales that are uploaded, and of those that are not but have a total of 0.
/// Their lines and payments stay. Answers how many.
int deleteFinishedSales(Container& fendro);

} // namespace dolvex
