#include "platform/odbc/odbc_handle.h"

#include <sql.h>
#include <sqlext.h>

#include <array>

namespace dolvex {
namespace {

RemoteError::Kind kindOf(const QByteArray& state, SQLINTEGER nativeError)
{
    // MySQL clients number their own failures, such as a lost server, from 2000 to 2999.
    const bool clientFailed = nativeError >= 2000 && nativeError < 3000;
    if (state.startsWith("08") || state.startsWith("HYT") || clientFailed)
        return RemoteError::Kind::LinkLost;
    // The driver manager answers 01000 for a driver that it cannot load.
    if (state == "IM003" || (state == "01000" && nativeError == 0))
        return RemoteError::Kind::NoDriver;
    return RemoteError::Kind::Refused;
}

} // namespace

OdbcHandle::OdbcHandle(short type, const OdbcHandle* parent)
    : m_type(type)
{
    // After a failure the handle is null, and every call on it fails in its turn.
    SQLAllocHandle(type, parent ? parent->get() : nullptr, &m_handle);
}

OdbcHandle::~OdbcHandle()
{
    if (m_handle)
        SQLFreeHandle(m_type, m_handle);
}

RemoteError OdbcHandle::lastError() const
{
    std::array<SQLCHAR, SQL_SQLSTATE_SIZE + 1> state{};
    std::array<SQLCHAR, SQL_MAX_MESSAGE_LENGTH> message{};
    SQLINTEGER nativeError = 0;
    if (!SQL_SUCCEEDED(SQLGetDiagRec(m_type, m_handle, 1, state.data(), &nativeError, message.data(),
                                     message.size(), nullptr)))
        return {RemoteError::Kind::LinkLost, "El controlador ODBC falló sin indicar la causa."};
    return {kindOf(reinterpret_cast<const char*>(state.data()), nativeError),
            QString::fromUtf8(reinterpret_cast<const char*>(message.data()))};
}

} // namespace dolvex
